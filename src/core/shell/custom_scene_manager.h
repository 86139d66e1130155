// The navigator: opens scenes and dialogs, remembers the way back, and carries out the back action.
#pragma once

#include <string>
#include <string_view>

#include "core/scene_names.h"
#include "engine/event.h"
#include "engine/node.h"

namespace korvel {

class CustomSceneManager {
public:
    // Closes the open dialogs first. "Loading" instead starts afresh, a second later.
    static void OpenScene(std::string_view sceneName);
    static void OpenSceneWithDelay(std::string_view sceneName, Seconds delay);
    static std::string GetActiveScene();

    static void OpenDialog(Ref<Node> dialog);
    static int GetDialogStackCount();
    // The one that the back action would close.
    static bool IsTopDialog(Ref<Node> dialog);
    static std::string GetLastDialogName();

    // The one dialog that the back action cannot close: the reconnect notice.
    static void OpenMainDialog(Ref<Node> dialog);
    static void BackMainDialog();
    static bool IsShowingMainDialog();

    // Takes away another player's profile laid over the scene, else closes the top dialog, else returns to the
    // previous scene or, from a lobby scene, to the main menu, else raises ExitRequested. Does nothing else while busy.
    static void Back();
    // Another player's profile lies over the scene: Back takes it away before anything the scene would do.
    static bool HasProfileOverlay();

    // Closes this dialog wherever it lies in the stack, also while busy. Does nothing to one that is not open.
    static void CloseDialog(Ref<Node> dialog);

    static bool IsLoading();
    static void SetLoading(bool isLoading);

    static void CustomSceneStack(std::string_view name);
    static void PopScene();
    static void ClearStack();
    static void Flush();

    // The back action found nothing to go back to.
    static Event<>& ExitRequested();
    // Raised when the scene asked for is already the active one: it shows its first view again.
    static Event<const std::string&>& ActiveSceneReopened();
};

}  // namespace korvel

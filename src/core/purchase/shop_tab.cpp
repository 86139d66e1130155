/*
 * Stores the wanted tab before opening the scene, because a shop that is already open is notified
 * within that call.
 */
#include "core/purchase/shop_tab.h"

#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"

namespace korvel {

void OpenShop(ShopTab tab) {
    *ShopDefaultTab = tab;
    CustomSceneManager::OpenScene(SceneNames::Shop);
}

}  // namespace korvel

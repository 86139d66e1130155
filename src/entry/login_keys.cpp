/*
 * Ties the login setting "DeleteAccountIsActive" to the SettingsBag member that holds it.
 */
#include "entry/login_keys.h"

namespace korvel {

LoginKeys EntryLoginKeys() {
    return {.settings = {{"DeleteAccountIsActive", &SettingsBag::DeleteAccountIsActive}}};
}

}  // namespace korvel

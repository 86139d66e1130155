// A deferred item whose item goes by another name.
import QtQuick
import Korvel

Item {
    Deferred {
        objectName: "misnamed"

        Item { objectName: "other" }
    }
}

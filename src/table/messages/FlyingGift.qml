import Korvel

Picture { objectName: "flyingGift"; width: 112; height: 112; z: 1 }

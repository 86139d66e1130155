import Korvel

Picture { objectName: "flyingCoin"; width: 96; height: 96; source: "items/coin" }

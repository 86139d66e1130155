import Korvel

Picture { objectName: "particle" }

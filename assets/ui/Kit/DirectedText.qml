// The base of `Label`: lays out `plain` in the direction of most of its words.
//
// Qt goes by a paragraph's first letter, which scrambles a Persian sentence that opens with a Latin name.
import QtQuick
import Korvel

Text {
    property string plain

    function directed(paragraph) {
        const persian = paragraph.match(/[\u0621-\u064A\u066E-\u06D3][\u0621-\u06D3\u200C]*/g)
        const latin = persian && paragraph.match(/[A-Za-z]+/g)
        if (!latin)
            return paragraph
        const rightToLeft = persian.length === latin.length ? Stage.rightToLeft : persian.length > latin.length
        return (rightToLeft ? "\u200F" : "\u200E") + paragraph
    }

    text: /[\u0621-\u06D3]/.test(plain) ? plain.split("\n").map(directed).join("\n") : plain
    textFormat: Text.PlainText
}

import QtQuick 2.12

// A cell of a section-list row.
Text {
    height: parent ? parent.height : 0
    color: m_fontColor
    font.family: m_fontFamily
    font.pixelSize: Math.max(1, m_fontSize)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
    textFormat: Text.PlainText
}

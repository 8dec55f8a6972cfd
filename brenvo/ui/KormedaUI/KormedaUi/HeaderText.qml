import QtQuick 2.12

// A column title of the section list.
Text {
    height: parent ? parent.height : 0
    color: "white"
    font.family: m_fontFamily
    font.pixelSize: Math.max(1, m_fontSize)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}

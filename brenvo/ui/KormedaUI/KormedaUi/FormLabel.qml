import QtQuick 2.12

// A label of the connection form.
Text {
    color: m_fontColor
    font.family: m_fontFamily
    font.pixelSize: Math.max(1, iLabelpointSize)
}

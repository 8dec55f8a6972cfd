import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// A mode choice of the connection form.
RadioButton {
    id: radio
    style: RadioButtonStyle {
        label: Text {
            text: radio.text
            color: radio.enabled ? m_fontColor : "#7f868c"
            font.family: m_fontFamily
            font.pixelSize: Math.max(1, iLabelpointSize)
        }
    }
}

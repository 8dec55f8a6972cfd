import QtQuick 2.12

Rectangle {
    id: tool
    property string toolPic: ""
    property string toolText: "Text"
    property real toolWidth: parent ? parent.width / 10 : 0
    property real toolheight: parent ? parent.height : 0
    property real toolFontSize: glDialogfontSize * 0.8
    property real toolImgaeY: (height - img.height) / 2
    property real toolImgaeWidth: width / 3
    property real toolImgaeHeight: height / 3
    property real toolPicScale: 1
    // Colour left by the pointer; a disabled button always shows its own grey.
    property color mouseColor: gltoolInitColor
    signal click()

    width: toolWidth
    height: toolheight
    radius: 3
    color: enabled ? mouseColor : "#383c42"

    Behavior on scale { NumberAnimation { duration: 300 } }

    Image {
        id: img
        source: tool.toolPic
        x: (tool.width - width) / 2
        y: tool.toolImgaeY
        width: tool.toolImgaeWidth
        height: tool.toolImgaeHeight
        scale: tool.toolPicScale
        fillMode: Image.PreserveAspectFit
        smooth: true
        cache: false
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: tool.height / 10
        text: tool.toolText
        color: gFontColor
        font.family: glfontFamily
        font.pixelSize: Math.max(1, tool.toolFontSize)
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        enabled: tool.enabled
        onEntered: { tool.mouseColor = gltoolHoverColor; tool.scale = 1.05 }
        onExited: { tool.mouseColor = gltoolInitColor; tool.scale = 1.0 }
        onPressed: tool.mouseColor = gltoolPressColor
        onReleased: tool.mouseColor = gltoolInitColor
        onClicked: tool.click()
    }
}

import QtQuick 2.12

PictureMakeForm {
    objectName: "makeEffectForm"
    property var maker
    property bool m_isMone: false
    title: f_QSTR(qsTr("Effect Make"))
    indexText: f_QSTR(qsTr("Index"))
    nameText: f_QSTR(qsTr("Effect Name"))
    pathText: f_QSTR(qsTr("Effect Path"))
    selectText: f_QSTR(qsTr("Select"))
    okText: f_QSTR(qsTr("Ok"))
    folderTitle: f_QSTR(qsTr("Save File Path"))
    folderHintText: f_QSTR(qsTr("Please select a folder first!"))
    minimumIndex: 14
    maximumIndex: 50
    index: 14
    readParams: function() { return uiprocCofig.readEffectParams() }
    writeParams: function(json) { uiprocCofig.writeEffectParams(json) }
    outputFile: function(n) { return folder + "/effe" + n + ".bin" }
    create: function(file, name) {
        // The one-bit mask is always made against white.
        return m_isMone ? maker.creatMoneEffect(m_sourceFile, file, "#FFFFFF")
                        : maker.creatEffect(m_sourceFile, file, name, m_bgColor)
    }
}

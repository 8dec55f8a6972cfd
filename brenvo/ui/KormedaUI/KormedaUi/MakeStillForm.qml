import QtQuick 2.12

PictureMakeForm {
    objectName: "makeStillForm"
    property var maker
    title: f_QSTR(qsTr("Still Make"))
    indexText: f_QSTR(qsTr("Index"))
    nameText: f_QSTR(qsTr("Still Name"))
    pathText: f_QSTR(qsTr("Still Path"))
    selectText: f_QSTR(qsTr("Select"))
    okText: f_QSTR(qsTr("Ok"))
    folderTitle: f_QSTR(qsTr("Save File Path"))
    folderHintText: f_QSTR(qsTr("Please select a folder first!"))
    minimumIndex: 1
    maximumIndex: 50
    readParams: function() { return uiprocCofig.readStillParams() }
    writeParams: function(json) { uiprocCofig.writeStillParams(json) }
    outputFile: function(n) { return folder + (n < 10 ? "/STIL_00" : "/STIL_0") + n + ".bin" }
    create: function(file, name) { return maker.creatStill(m_sourceFile, file, name, m_bgColor, m_isTransparent) }
}

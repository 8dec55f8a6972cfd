import QtQuick 2.12

PictureMakeForm {
    objectName: "makeLogoForm"
    property var maker
    title: f_QSTR(qsTr("Logo Make"))
    indexText: f_QSTR(qsTr("Index"))
    nameText: f_QSTR(qsTr("Logo Name"))
    pathText: f_QSTR(qsTr("Logo Path"))
    selectText: f_QSTR(qsTr("Select"))
    okText: f_QSTR(qsTr("Ok"))
    folderTitle: f_QSTR(qsTr("Save File Path"))
    folderHintText: f_QSTR(qsTr("Please select a folder first!"))
    minimumIndex: 1
    maximumIndex: 50
    readParams: function() { return uiprocCofig.readLogoParams() }
    writeParams: function(json) { uiprocCofig.writeLogoParams(json) }
    outputFile: function(n) { return folder + (n < 10 ? "/LOGO_00" : "/LOGO_0") + n + ".bin" }
    create: function(file, name) { return maker.creatLogo(m_sourceFile, file, name, m_bgColor, m_isTransparent) }
}

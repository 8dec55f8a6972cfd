/*
 * Makes still files. The constructor gives the shared picture maker the 128 x 128 limit, and
 * creatStill passes its arguments unchanged to makeFile, whose result it returns.
 */
#include "uiprocstillsetting_desktop.h"

UiprocStillSetting_Desktop::UiprocStillSetting_Desktop(QObject *parent)
    : UiprocPictureSetting_Desktop(MaxWidth, MaxHeight, parent)
{
}

UiprocStillSetting_Desktop::~UiprocStillSetting_Desktop() = default;

bool UiprocStillSetting_Desktop::creatStill(QString sourceFile, QString ouputFile, QString stillName, QColor color,
                                           bool isTransparent)
{
    return makeFile(sourceFile, ouputFile, stillName, color, isTransparent);
}

/*
 * Makes logo files. The constructor gives the shared picture maker the 256 x 128 limit, and
 * creatLogo passes its arguments unchanged to makeFile, whose result it returns.
 */
#include "uiproclogosetting_desktop.h"

UiprocLogoSetting_Desktop::UiprocLogoSetting_Desktop(QObject *parent)
    : UiprocPictureSetting_Desktop(MaxWidth, MaxHeight, parent)
{
}

UiprocLogoSetting_Desktop::~UiprocLogoSetting_Desktop() = default;

bool UiprocLogoSetting_Desktop::creatLogo(QString sourceFile, QString ouputFile, QString logoName, QColor color,
                                          bool isTransparent)
{
    return makeFile(sourceFile, ouputFile, logoName, color, isTransparent);
}

#ifndef UIPROEFFECTSETTING_DESKTOP_H
#define UIPROEFFECTSETTING_DESKTOP_H

#include "flashdesk_global.h"

#include <QColor>
#include <QObject>
#include <QString>

// Turns a picture with a plain key-colour background into an effect file: a run-length
// shape file, or a one-bit mask file.
class FLASHDESK_EXPORT uiproEffectsetting_desktop : public QObject
{
    Q_OBJECT
public:
    explicit uiproEffectsetting_desktop(QObject *parent = nullptr);
    ~uiproEffectsetting_desktop() override;

    Q_INVOKABLE bool checkFileExist(QString fileName);
    Q_INVOKABLE bool creatEffect(QString sourceFile, QString ouputFile, QString stillName, QColor color);
    Q_INVOKABLE bool creatMoneEffect(QString sourceFile, QString ouputFile, QColor color);
};

#endif

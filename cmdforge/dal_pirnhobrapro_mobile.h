#ifndef DAL_PIRNHOBRAPRO_MOBILE_H
#define DAL_PIRNHOBRAPRO_MOBILE_H

#include "cmdforge_global.h"

#include "dal_halvojuvra.h"

#include <QObject>
#include <QString>

// Generic commands with a text for the Pirn Hobra Pro mobile link, queued through the Halvo
// Juvra command set this object owns (3 ms pause with the send lock held, no gate).
class CMDFORGE_EXPORT dal_pirnhobrapro_Mobile : public QObject
{
    Q_OBJECT
public:
    dal_pirnhobrapro_Mobile();
    ~dal_pirnhobrapro_Mobile() override;

    // One command of the low bytes of cmd and dat1..dat4, carrying `text`, with the default
    // time-out.
    void setCommonFunction(int cmd, int dat1, int dat2, int dat3, int dat4, QString text);

private:
    dal_halvojuvra m_commands;
};

#endif

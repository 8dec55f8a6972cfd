/*
 * Builds one command record from the low bytes of its arguments and the default time-out, attaches
 * the text, and queues it through the Halvo Juvra command set this object owns.
 */
#include "dal_pirnhobrapro_mobile.h"

#include "sendstep_p.h"

dal_pirnhobrapro_Mobile::dal_pirnhobrapro_Mobile() = default;
dal_pirnhobrapro_Mobile::~dal_pirnhobrapro_Mobile() = default;

void dal_pirnhobrapro_Mobile::setCommonFunction(int cmd, int dat1, int dat2, int dat3, int dat4, QString text)
{
    model_Protocoldata record = cmdforge::commandRecord(uchar(cmd), uchar(dat1), uchar(dat2), uchar(dat3), uchar(dat4),
                                                        model_Protocoldata().TimeOut, nullptr, 0);
    record.Text = text;
    m_commands.addToQueue(record);
}

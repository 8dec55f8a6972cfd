#ifndef DAL_KELTZORTAPRO_H
#define DAL_KELTZORTAPRO_H

#include "cmdforge_global.h"

#include "bytesenderfamily.h"
#include "keltcommands.h"
#include "model_keltparam.h"

#include <QObject>

extern template class CMDFORGE_EXPORT cmdforge::ByteSenderFamily<model_zortaproparam>;
extern template class CMDFORGE_EXPORT cmdforge::KeltCommands<model_zortaproparam>;

// Command set of the Kelt Zorta Pro: device type, versions, serial number, work mode, the EDID
// of an input port and the H.264 mode. No gate; every command holds the send lock 10 ms after
// it is queued. Its device search goes through the sender too, so it is not broadcast.
class CMDFORGE_EXPORT dal_keltzortapro : public QObject,
                                         public cmdforge::ByteSenderFamily<model_zortaproparam>,
                                         public cmdforge::KeltCommands<model_zortaproparam>
{
    Q_OBJECT
public:
    explicit dal_keltzortapro(QObject *parent = nullptr);
    ~dal_keltzortapro() override;

    void setSerialNum(model_zortaproparam p);
    // The EDID block: `len` bytes of `data` (0 to 2048) and their sum. Another length, or no
    // data for a positive one, queues nothing.
    void setInputPortEdid(unsigned char *data, int port, int len, model_zortaproparam p);
    void getInputPortEdid(int port, model_zortaproparam p);
};

#endif

#ifndef DAL_KELTFESH_H
#define DAL_KELTFESH_H

#include "cmdforge_global.h"

#include "bytesenderfamily.h"
#include "keltcommands.h"
#include "model_keltparam.h"

#include <QObject>

extern template class CMDFORGE_EXPORT cmdforge::ByteSenderFamily<model_feshparam>;
extern template class CMDFORGE_EXPORT cmdforge::KeltCommands<model_feshparam>;
extern template class CMDFORGE_EXPORT cmdforge::KeltNetworkCommands<model_feshparam>;

// Command set of the Kelt Fesh H.264 encoder: device, versions, work mode, DHCP, network, its
// two H.264 outputs, clock and web addresses. Each method queues its commands built from `p`,
// with no gate; every command holds the send lock 10 ms after it is queued.
class CMDFORGE_EXPORT dal_keltfesh : public QObject,
                                     public cmdforge::ByteSenderFamily<model_feshparam>,
                                     public cmdforge::KeltNetworkCommands<model_feshparam>
{
    Q_OBJECT
public:
    dal_keltfesh();
    ~dal_keltfesh() override;

    void setDHCP(model_feshparam p);
    void getDHCP(model_feshparam p);

    void setOutputH264_1(model_feshparam p);
    void setOutputH264_2(model_feshparam p);
    void setClockInfo(model_feshparam p);
    void setWebAddress(model_feshparam p);
    void setOutputInfo(model_feshparam p); // queues nothing

    void getOutputH264_1(model_feshparam p);
    void getOutputH264_2(model_feshparam p);
    void getInputInfo(model_feshparam p);
    void getOutputInfo(model_feshparam p);
    void getClockInfo(model_feshparam p);
    void getWebAddress(model_feshparam p);
};

#endif

#ifndef DAL_FENDA_H
#define DAL_FENDA_H

#include "cmdforge_global.h"

#include "layerscenecommands.h"
#include "model_fendaparam.h"

#include <QObject>
#include <QString>

extern template class CMDFORGE_EXPORT cmdforge::SenderFamily<model_fendaparam>;
extern template class CMDFORGE_EXPORT cmdforge::LayerSceneCommands<model_fendaparam>;

// Command set of the Fenda model (device type 0x700000): 32 inputs, 32 output ports, 16 scenes
// of 64 layers. Each method queues its command built from `p`; commands other than the
// device-type and serial-number reads are queued only while a device is connected.
class CMDFORGE_EXPORT dal_fenda : public QObject, public cmdforge::LayerSceneCommands<model_fendaparam>
{
    Q_OBJECT
public:
    dal_fenda();
    ~dal_fenda() override;

    void setInputPortVGAAuto(model_fendaparam p, int input);

signals:
    void showMessage(QString strInfo);
};

#endif

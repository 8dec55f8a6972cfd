#ifndef DAL_JUVRALIN_H
#define DAL_JUVRALIN_H

#include "cmdforge_global.h"

#include "layerscenecommands.h"
#include "model_juvralinparam.h"

#include <QObject>
#include <QString>

#include <atomic>

extern template class CMDFORGE_EXPORT cmdforge::SenderFamily<model_juvralinparam>;
extern template class CMDFORGE_EXPORT cmdforge::LayerSceneCommands<model_juvralinparam>;

// Command set of the Juvralin model (device type 0x800000), the Fenda's larger sibling: 52
// inputs, 40 output ports, 16 scenes of 80 layers. Its commands are the Fenda's, sized for
// the larger record; they are queued only while isConnected is set and a device is connected.
class CMDFORGE_EXPORT dal_juvralin : public QObject, public cmdforge::LayerSceneCommands<model_juvralinparam>
{
    Q_OBJECT
public:
    dal_juvralin();
    ~dal_juvralin() override;

    // Off at start; a library user sets it before the sender queues anything. The search,
    // addToQueue and the commands for one address do not look at it.
    static std::atomic<bool> isConnected;

signals:
    void showMessage(QString strInfo);
};

#endif

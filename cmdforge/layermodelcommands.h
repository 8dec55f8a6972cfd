#ifndef LAYERMODELCOMMANDS_H
#define LAYERMODELCOMMANDS_H

#include "cmdforge_global.h"

#include "layerscenecommands.h"

#include <QByteArray>

namespace cmdforge {

// What sets the smaller layer-and-scene models apart beyond the sizes of their records; each
// command-set source unit specialises it for its parameter record P.
template <class P>
struct LayerModelTraits;

// The commands the smaller layer-and-scene models (Mesk, Rulo, Bosheran) share where they
// differ from the Fenda set or where the Fenda set lacks them. A command set derives from it
// privately and names the commands it offers; an index outside the array it selects queues
// nothing.
template <class P>
class CMDFORGE_EXPORT LayerModelCommands : public LayerSceneCommands<P>
{
public:
    // Display, 3D and preview
    void setInput3DState(P p, int input);
    void getPreviewHInputSignal(P p);
    void setInputPortVGAAuto(P p, int input);

    // Take and black (0x78)
    void setBlackForGorsk(P p);
    void getBlackForGorsk(P p);

    // User files (0x68)
    void setUserFileInfo(P p);
    void getUserFileInfo(P p);

    // Device clock (0x8B): DAT1 comes from the record as well
    void getEquipmentClock(P p);
    void setEquipmentClock(P p);

    // Block writes (0xF0)
    void setLayerAlphaAndOrder(int scene, P p);
    void setUserSetting(P p);
    void setLoopToSignal(P p);
    void setSceneLayerLocked(int scene, P p);
    void setInputParm_4k(P p, int input);
    void setEDIDParm_4k(P p, int port, int width, int height, int rate, bool flag);
    void seth264inputrtsp(P p, int input, int stream);
    void setSceneLayerBk(int scene, P p);
    void setSceneInputBk(P p);
    void setPreviewHCodeResolute(P p, QByteArray data);
    void set4k60InputProperty(P p, int index);
    void setSaveMerge(P p);
    void setUserFileData(P p, int index, char *data, int len);

    // Block reads (0xF1)
    void getInputPortInfo(P p);
    void getInputCardInfo(P p);
    void geth264inputrtsp(P p, int input, int stream);
    void getSceneLayerBk(int scene, P p);
    void getSceneInputBk(P p);
    void getUserFileData(P p, int index);
};

} // namespace cmdforge

#endif

#ifndef DAL_KELTLUMO_H
#define DAL_KELTLUMO_H

#include "cmdforge_global.h"

#include "cmdforgebase.h"
#include "keltcommands.h"
#include "model_keltparam.h"

extern template class CMDFORGE_EXPORT cmdforge::KeltCommands<model_lumoparam>;
extern template class CMDFORGE_EXPORT cmdforge::KeltNetworkCommands<model_lumoparam>;

// Command set of the Kelt Lumo HDMI decoder: device, versions, work and configuration modes,
// network block, eight stream addresses per HDMI channel, the two HDMI outputs and the display
// picture. Commands queue as CmdforgeBase::f_SendCmd does: no gate, 10 ms with the send lock held.
class CMDFORGE_EXPORT dal_keltlumo : public CmdforgeBase, public cmdforge::KeltNetworkCommands<model_lumoparam>
{
public:
    dal_keltlumo();
    ~dal_keltlumo();

    void searchDeivce(model_lumoparam p);

    void setNetConfMode(model_lumoparam p);
    void getNetConfMode(model_lumoparam p);
    void set_HDMI_ConfMode(model_lumoparam p);
    void get_HDMI_ConfMode(model_lumoparam p);

    // Stream address n of HDMI channel c: its text, then byte n of the channel's suffixes. A text
    // whose block would not fit its 16-bit length queues nothing.
    void set_HDMI0_Url0(model_lumoparam p);
    void set_HDMI0_Url1(model_lumoparam p);
    void set_HDMI0_Url2(model_lumoparam p);
    void set_HDMI0_Url3(model_lumoparam p);
    void set_HDMI0_Url4(model_lumoparam p);
    void set_HDMI0_Url5(model_lumoparam p);
    void set_HDMI0_Url6(model_lumoparam p);
    void set_HDMI0_Url7(model_lumoparam p);
    void set_HDMI1_Url0(model_lumoparam p);
    void set_HDMI1_Url1(model_lumoparam p);
    void set_HDMI1_Url2(model_lumoparam p);
    void set_HDMI1_Url3(model_lumoparam p);
    void set_HDMI1_Url4(model_lumoparam p);
    void set_HDMI1_Url5(model_lumoparam p);
    void set_HDMI1_Url6(model_lumoparam p);
    void set_HDMI1_Url7(model_lumoparam p);
    void get_HDMI0_Url0(model_lumoparam p);
    void get_HDMI0_Url1(model_lumoparam p);
    void get_HDMI0_Url2(model_lumoparam p);
    void get_HDMI0_Url3(model_lumoparam p);
    void get_HDMI0_Url4(model_lumoparam p);
    void get_HDMI0_Url5(model_lumoparam p);
    void get_HDMI0_Url6(model_lumoparam p);
    void get_HDMI0_Url7(model_lumoparam p);
    void get_HDMI1_Url0(model_lumoparam p);
    void get_HDMI1_Url1(model_lumoparam p);
    void get_HDMI1_Url2(model_lumoparam p);
    void get_HDMI1_Url3(model_lumoparam p);
    void get_HDMI1_Url4(model_lumoparam p);
    void get_HDMI1_Url5(model_lumoparam p);
    void get_HDMI1_Url6(model_lumoparam p);
    void get_HDMI1_Url7(model_lumoparam p);

    void setOutputHDMI_0(model_lumoparam p);
    void getOutputHDMI_0(model_lumoparam p);
    void setOutputHDMI_1(model_lumoparam p);
    void getOutputHDMI_1(model_lumoparam p);
    void setDisplayPic(model_lumoparam p);
    void getDisplayPic(model_lumoparam p);

private:
    static void setUrl(const model_lumoparam &p, int channel, int n);
    static void getUrl(const model_lumoparam &p, int channel, int n);
};

#endif

/*
 * Builds a field-by-field byte description of the default state of six parameter records and
 * checks each record against it, plus separate tests of the string and list members that the byte
 * checks do not cover. Small template builders return runs of `field` and `unset` entries for
 * groups of members that several records share. The per-record functions such as `ruloFields` join
 * these runs with `append` and add layer tables, scenes and OSD entries through `addLayers`,
 * `addEntries` and `addOsd`. `plainMembers_data` passes each description, a record from `ready`
 * and a lambda calling `reset` to `recordFaults`, and stores the resulting fault list as a data
 * row. `plainMembers` fails any row whose list is not empty. The remaining slots build records
 * directly and check which texts and lists `initParam` or `init` clear and which ones it keeps.
 */
#include "model_bosheranparam.h"
#include "model_drumecobeparam.h"
#include "model_fropaparam.h"
#include "model_hobrapromekparam.h"
#include "model_nolbparam.h"
#include "model_ruloparam.h"
#include "recordcheck.h"

#include <QtTest>

using namespace testsupport;

namespace {

QByteArray bankPlanTable()
{
    // Two bank plan tables expect this value: a zero block of 64 bytes, then the sixteen ints 0 to
    // 15 in order, then three more zero blocks of 64 bytes each.
    return zeros(64) + ints({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) + zeros(3 * 64);
}

QByteArray auxInputRows(int rows)
{
    // Each row is the eight-int pattern with 10 in the second group of four, padded to 20 ints.
    // The row is then repeated `rows` times, so Rulo's `auxInputRows(4)` expects four identical
    // rows.
    return ints({0, 0, 0, 0, 10, 10, 10, 10}, 20).repeated(rows);
}

// The eleven USB-playback ints around listUSBText.
template <typename R> RecordFields<R> usbInts()
{
    // Every entry expects 0 except `nUSBPlayMode`, which expects 1. The entries follow the order
    // the records declare them in, not alphabetical order.
    return {
        field("nUSBFileToBankA", &R::nUSBFileToBankA, ints({0})),
        field("nUSBFileToBankC", &R::nUSBFileToBankC, ints({0})),
        field("nUSBAux", &R::nUSBAux, ints({0})),
        field("nUSBCurFileIndex", &R::nUSBCurFileIndex, ints({0})),
        field("nUSBAux2", &R::nUSBAux2, ints({0})),
        field("nUSBCurPicPlayTotalTime", &R::nUSBCurPicPlayTotalTime, ints({0})),
        field("nUSBCurPlayTime", &R::nUSBCurPlayTime, ints({0})),
        field("nUSBCurPlayType", &R::nUSBCurPlayType, ints({0})),
        field("nUSBPlayMode", &R::nUSBPlayMode, ints({1})),
        field("nUSBPlayState", &R::nUSBPlayState, ints({0})),
        field("nUSBFileToBankB", &R::nUSBFileToBankB, ints({0})),
    };
}

// DHCP switch and the three addresses.
template <typename R> RecordFields<R> network()
{
    // The DHCP switch is one int. Each of the three addresses expects 16 zero bytes.
    return {
        field("nDHCPSwitch", &R::nDHCPSwitch, ints({0})),
        field("nIP", &R::nIP, zeros(16)),
        field("nMaskIP", &R::nMaskIP, zeros(16)),
        field("nGateWayIP", &R::nGateWayIP, zeros(16)),
    };
}

// The eleven advanced output-timing ints.
template <typename R> RecordFields<R> advancedTiming()
{
    // Polarity and sync width take 8 bytes each. Seven one-int fields plus these two give the
    // eleven ints named above.
    return {
        field("nAdvancedTimingOutHTotal", &R::nAdvancedTimingOutHTotal, ints({0})),
        field("nAdvancedTimingOutVTotal", &R::nAdvancedTimingOutVTotal, ints({0})),
        field("nAdvancedTimingOutHSize", &R::nAdvancedTimingOutHSize, ints({0})),
        field("nAdvancedTimingOutVSize", &R::nAdvancedTimingOutVSize, ints({0})),
        field("nAdvancedTimingOutHPos", &R::nAdvancedTimingOutHPos, ints({0})),
        field("nAdvancedTimingOutVPos", &R::nAdvancedTimingOutVPos, ints({0})),
        field("nAdvancedTimingOutPolarity", &R::nAdvancedTimingOutPolarity, zeros(8)),
        field("nAdvancedTimingOutSyncWidth", &R::nAdvancedTimingOutSyncWidth, zeros(8)),
        field("nAdvancedTimingOutColorSpace", &R::nAdvancedTimingOutColorSpace, ints({0})),
    };
}

// Logo mode to custom output format as the Mesk-shaped records hold them.
template <typename R> RecordFields<R> outputFormat()
{
    // `nOutputSwitch` is given no expected bytes through `unset`. The widths vary: format, aux,
    // genlock format and genlock source are single bytes, the delay recall is 8 bytes, and the
    // rest are ints.
    return {
        field("nLogoDisplayMode", &R::nLogoDisplayMode, ints({0})),
        field("nDelayRecall", &R::nDelayRecall, zeros(8)),
        field("nDelayPowerOn", &R::nDelayPowerOn, ints({0})),
        unset("nOutputSwitch", &R::nOutputSwitch),
        field("nOutFormat", &R::nOutFormat, bytes({0})),
        field("nOutAux", &R::nOutAux, bytes({0})),
        field("nOutGenlockFormat", &R::nOutGenlockFormat, bytes({0})),
        field("nGenlockInputSource", &R::nGenlockInputSource, bytes({0})),
        field("nOutCustomFormatWidth", &R::nOutCustomFormatWidth, ints({0})),
        field("nOutCustomFormatHeight", &R::nOutCustomFormatHeight, ints({0})),
        field("nOutCustomFormatFreq", &R::nOutCustomFormatFreq, ints({0})),
    };
}

// Screen size to output brightness (nStateAux2 .. nOutPutBrightness).
template <typename R> RecordFields<R> screen()
{
    // Every record using this run expects a 1920 by 1080 screen and an output brightness of 128.
    // `nStateAux2` is a single byte.
    return {
        field("nStateAux2", &R::nStateAux2, bytes({0})),
        field("nScreenWidth", &R::nScreenWidth, ints({1920})),
        field("nScreenHeight", &R::nScreenHeight, ints({1080})),
        field("nAutoSaveTime", &R::nAutoSaveTime, ints({0})),
        field("nOutPutBrightness", &R::nOutPutBrightness, ints({128})),
    };
}

// Preview switch, colour and position.
template <typename R> RecordFields<R> preview()
{
    // The colour takes 12 zero bytes; switch and position are single ints.
    return {
        field("nPreviewSwitch", &R::nPreviewSwitch, ints({0})),
        field("nPreviewColor", &R::nPreviewColor, zeros(12)),
        field("nPreviewX", &R::nPreviewX, ints({0})),
        field("nPreviewY", &R::nPreviewY, ints({0})),
    };
}

// nClockAux2 .. nClockAux4 of the Rulo-shaped records.
template <typename R> RecordFields<R> clockMarks(const QByteArray &mark)
{
    // Only the first mark changes between records: Rulo and Bosheran pass ten bytes of 255, while
    // Hobrapromek passes eight bytes of 255 followed by two zeros. The second mark always expects
    // the int -1, and the three aux members between them get no expected bytes.
    return {
        unset("nClockAux2", &R::nClockAux2),
        field("nClockMark", &R::nClockMark, mark),
        unset("nClockAux3", &R::nClockAux3),
        field("nClockMark2", &R::nClockMark2, ints({-1})),
        unset("nClockAux4", &R::nClockAux4),
    };
}

// Copies the entries of `from` onto the end of `to`, keeping their order. The per-record functions
// therefore build a description in the same sequence as they call `append`.
template <typename R> void append(RecordFields<R> &to, const RecordFields<R> &from)
{
    to.insert(to.end(), from.begin(), from.end());
}

// Bank play and USB playback as the Rulo and Bosheran records hold them.
template <typename R> RecordFields<R> bankPlayAndUsb()
{
    // The two plan tables A and C share the `bankPlanTable` pattern; table B appears only in the
    // Drumecobe description. Loop timing expects 144 zero bytes and loop times 128.
    RecordFields<R> f = {
        field("nBankPlayYear", &R::nBankPlayYear, ints({0})),
        field("nBankPlayMonth", &R::nBankPlayMonth, ints({0})),
        field("nBankPlayDay", &R::nBankPlayDay, ints({0})),
        field("nBankPlayWeek", &R::nBankPlayWeek, ints({0})),
        field("nBankPlayHour", &R::nBankPlayHour, ints({0})),
        field("nBankPlayMinute", &R::nBankPlayMinute, ints({0})),
        field("nBankPlaySecond", &R::nBankPlaySecond, ints({0})),
        field("nBankPlayClockSwitch", &R::nBankPlayClockSwitch, bytes({0})),
        field("nBankPlayLoopTiming", &R::nBankPlayLoopTiming, zeros(144)),
        field("nBankPlanTableA", &R::nBankPlanTableA, bankPlanTable()),
        field("nBankPlayClockLoopSwitch", &R::nBankPlayClockLoopSwitch, bytes({0})),
        field("nBankPlanTableC", &R::nBankPlanTableC, bankPlanTable()),
        field("nBankPlayLoopTimes", &R::nBankPlayLoopTimes, zeros(128)),
    };
    // The USB ints follow straight after the bank-play members in these records, so they are added
    // here instead of by each caller.
    append(f, usbInts<R>());
    return f;
}

// Scene i of a record with `layers` layers of `extraInts` further ints: scenes below
// `defaultScenes` hold the layer defaults, the others 0.
std::function<QByteArray(int)> sceneLayers(int layers, int extraInts, int defaultScenes = 16)
{
    // A layer entry takes 4 * (13 + extraInts) bytes. For example, Drumecobe's `sceneLayers(32,
    // 1)` gives 56-byte layers, so scenes 0, 9 and 15 expect `layerRun(32, 1)`, while scenes 16
    // and 17 expect 56 * 32 = 1792 zero bytes.
    return [=](int s) { return s < defaultScenes ? layerRun(layers, extraInts) : zeros(4 * (13 + extraInts) * layers); };
}

std::function<QByteArray(int)> zeroEntry(int size)
{
    // Gives the same zero block for every index, for entry parts whose default does not depend on
    // the index.
    return [size](int) { return zeros(size); };
}

// OsdInfo: nOsdSwitch, three padding bytes, then 72 bytes of values.
static_assert(sizeof(OsdInfo) == 76, "OSD entry layout");

// Checks two byte ranges of each listed entry: the one-byte switch at offset 0 and the 72 value
// bytes at offset 4. The three bytes between them are left out. The `static_assert` above keeps
// these offsets tied to the 76-byte layout.
template <typename R, std::size_t N>
void addOsd(RecordFields<R> &f, OsdInfo (R::*osd)[N], std::initializer_list<int> entries)
{
    addEntries(f, "stOsd switch", osd, entries, 0, 1, zeroEntry(1));
    addEntries(f, "stOsd values", osd, entries, 4, 72, zeroEntry(72));
}

// Time-out, the four test-pattern tables and the scene lock tables.
template <typename R> RecordFields<R> head(int ports, int layers)
{
    // `ports` sizes the four test-pattern tables at one int per port. `layers` sizes the scene
    // tables: the lock table holds 16 scenes times `layers` ints, and the group table 16 times
    // `layers` bytes. For example, Rulo's `head(8, 16)` gives 32-byte pattern tables, a 1024-byte
    // lock table and a 256-byte group table. Only the time-out expects a nonzero value, 1000.
    return {
        field("nTimeOut", &R::nTimeOut, ints({1000})),
        field("nTPMode", &R::nTPMode, zeros(4 * ports)),
        field("nTPColorR", &R::nTPColorR, zeros(4 * ports)),
        field("nTPColorG", &R::nTPColorG, zeros(4 * ports)),
        field("nTPColorB", &R::nTPColorB, zeros(4 * ports)),
        field("nSceneLayerLocked", &R::nSceneLayerLocked, zeros(4 * 16 * layers)),
        field("nSceneLayerGroupNum", &R::nSceneLayerGroupNum, zeros(16 * layers)),
    };
}

// Hot-backup switch and bytes, split and bypass modes, fade, take and black switches.
template <typename R> RecordFields<R> hotBackupAndSwitches(int bypassModes)
{
    // `bypassModes` sets the bypass table to one int per mode, so Rulo's 16 gives 64 zero bytes.
    // The hot-backup spare takes 35 zero bytes, and `nHotBackupAux2` is left without expected
    // bytes.
    return {
        field("nHotBackupSwitch", &R::nHotBackupSwitch, bytes({0})),
        field("nHotBackupAux", &R::nHotBackupAux, zeros(35)),
        unset("nHotBackupAux2", &R::nHotBackupAux2),
        field("nTwoSpliteMode", &R::nTwoSpliteMode, ints({0})),
        field("nByPassMode", &R::nByPassMode, zeros(4 * bypassModes)),
        field("nOutAlphaTime", &R::nOutAlphaTime, ints({0})),
        field("nTakeSwitch", &R::nTakeSwitch, ints({0})),
        field("nBlackSwitch", &R::nBlackSwitch, bytes({0})),
    };
}

// Output ports, their configuration, the user setting and the LCD borders.
template <typename R> RecordFields<R> outputPorts(int ports)
{
    // Per port, the description expects 20 bytes of `stOutPort`, eight ints of configuration and
    // four ints of LCD border. `nUserSetting` expects the same four ints (2, 4, 3840 and 7680)
    // whatever the port count.
    return {
        field("stOutPort", &R::stOutPort, zeros(20 * ports)),
        field("nOutportConfig", &R::nOutportConfig, zeros(4 * 8 * ports)),
        field("nUserSetting", &R::nUserSetting, ints({2, 4, 3840, 7680})),
        field("nLcdBorderSetting", &R::nLcdBorderSetting, zeros(4 * 4 * ports)),
    };
}

// DE entries, then the DE and clock spare bytes and the device clock.
template <typename R> RecordFields<R> deAndClock(int deEntries)
{
    // Each DE entry takes 48 zero bytes, so Rulo's nine entries expect 432 bytes. The spare runs
    // of 16 and 14 bytes and the 4-byte clock follow.
    return {
        field("stDe", &R::stDe, zeros(48 * deEntries)),
        field("nDeAux", &R::nDeAux, zeros(16)),
        field("nClockAux", &R::nClockAux, zeros(14)),
        field("nEquipmentClock", &R::nEquipmentClock, zeros(4)),
    };
}

// The four int arrays and the int of the device-state run that the Rulo-shaped records share.
template <typename R> RecordFields<R> identity(int previewPorts, int usbAux, int deviceType)
{
    // The preview ports and USB aux table take one zero int per entry; for example, Rulo's 8 and
    // 17 give 32 and 68 bytes. The device type is the single int passed by the caller.
    return {
        field("nPreviewPort", &R::nPreviewPort, zeros(4 * previewPorts)),
        field("nUSBAuxTable", &R::nUSBAuxTable, zeros(4 * usbAux)),
        field("nSaveMergeIndex", &R::nSaveMergeIndex, ints({0})),
        field("nDeviceType", &R::nDeviceType, ints({deviceType})),
    };
}

// The layer tables, scenes and OSD entries; scenes below `defaultScenes` (and as many
// tables) hold the layer defaults.
template <typename R, typename Layer, std::size_t Tables, std::size_t Layers, typename Scene, std::size_t Scenes>
void addLayers(RecordFields<R> &f, Layer (R::*tables)[Tables][Layers], Scene (R::*scenes)[Scenes],
               std::initializer_list<int> sceneIndices, int sceneLayers, int defaultTables, int defaultScenes)
{
    // A layer of 13 ints has no extra ints: a 52-byte `Layer` gives 0 and a 56-byte one gives 1.
    // The same value feeds both the table pattern and the scene pattern.
    const int extra = int(sizeof(Layer)) / 4 - 13;
    // Bytes of one whole table row, used to size the zero tail after the default tables.
    const int layerBytes = int(sizeof(Layer)) * int(Layers);
    // One default table row, built once and repeated for each of the first `defaultTables` tables.
    const QByteArray table = layerRun(int(Layers), extra);
    // The first `defaultTables` tables expect the layer run and the remaining `Tables -
    // defaultTables` tables expect zeros. When both counts are equal, as in Hobrapromek with 18,
    // there is no zero tail.
    f.push_back(field("stAuxLayerTable", tables,
                      table.repeated(defaultTables) + zeros(layerBytes * (int(Tables) - defaultTables))));
    // The `sizeof` operand is never evaluated, so the null pointer is not dereferenced; it only
    // gives the slot count of a scene's layer array.
    const int layerSlots = int(sizeof(((Scene *)nullptr)->stLayer)) / int(sizeof(Layer));
    // Only the first `sceneLayers` slots of a scene carry layers. Bosheran, for example, uses four
    // of six slots, so the last two layers' worth of bytes must be zero.
    const int used = int(sizeof(Layer)) * sceneLayers;
    const int sceneBytes = int(sizeof(Layer)) * layerSlots;
    // Each listed scene expects its used slots (the default run below `defaultScenes`, otherwise
    // zeros), followed by zeros for the unused slots. Index 16 in most lists is the first scene
    // past the defaults.
    addEntries(f, "stScene layers", scenes, sceneIndices, 0, sceneBytes, [=](int s) {
        return (s < defaultScenes ? layerRun(sceneLayers, extra) : zeros(used)) + zeros(sceneBytes - used);
    });
    // The 17 bytes right after the layer array are checked separately, always as zeros.
    addEntries(f, "stScene bytes", scenes, sceneIndices, sceneBytes, 17, zeroEntry(17));
}

// Describes the Rulo record: 8 ports, 16 layers, and all 16 scene slots in use. `nLoopToSignal` is
// placed between the head and the bank-play run to follow the record's own member order.
RecordFields<model_ruloparam> ruloFields()
{
    using R = model_ruloparam;
    RecordFields<R> f = head<R>(8, 16);
    append(f, {field("nLoopToSignal", &R::nLoopToSignal, zeros(16))});
    append(f, bankPlayAndUsb<R>());
    append(f, identity<R>(8, 17, 0x3200));
    append(f, network<R>());
    append(f, {
                  field("nOperationMode", &R::nOperationMode, bytes({0})),
                  unset("nOperationParam", &R::nOperationParam),
                  unset("nOperationAux", &R::nOperationAux),
                  field("nIn3DAux", &R::nIn3DAux, zeros(32)),
                  field("nInput3DState", &R::nInput3DState, zeros(16)),
                  unset("nIn3DAux2", &R::nIn3DAux2),
                  field("nOut3DAux", &R::nOut3DAux, bytes({0})),
                  unset("nOut3DAux2", &R::nOut3DAux2),
                  field("nOutput3DState", &R::nOutput3DState, zeros(8)),
              });
    append(f, outputFormat<R>());
    // Sixteen bypass modes, one per layer of this record.
    append(f, hotBackupAndSwitches<R>(16));
    append(f, {
                  unset("nHotBackupAux3", &R::nHotBackupAux3),
                  unset("nBlackAux", &R::nBlackAux),
                  field("nBlackForGorsk", &R::nBlackForGorsk, zeros(2)),
                  unset("nDeviceState", &R::nDeviceState),
                  field("nStateAux", &R::nStateAux, zeros(4 * 16)),
              });
    append(f, screen<R>());
    // Each of the 16 inputs expects `fullHdWindows()` followed by 21 zero ints. The two 4K60
    // members get no expected bytes, and the 4K parameters take 52 bytes for each of 4 entries.
    append(f, {
                  field("stInProperty", &R::stInProperty, (fullHdWindows() + zeros(4 * 21)).repeated(16)),
                  unset("st4K60InputProperty", &R::st4K60InputProperty),
                  unset("st4K60CropInfo", &R::st4K60CropInfo),
                  field("nAuxInput", &R::nAuxInput, auxInputRows(4)),
                  field("stInputParm4K", &R::stInputParm4K, zeros(52 * 4)),
              });
    append(f, advancedTiming<R>());
    append(f, outputPorts<R>(8));
    // Sixteen aux layers of 56 bytes match the 56-byte layers with one extra int, and the OSD data
    // holds nine entries of 24 bytes.
    append(f, {
                  field("stAuxLayer", &R::stAuxLayer, zeros(56 * 16)),
                  field("stDskInfo", &R::stDskInfo, zeros(40 * 16)),
                  field("stOsdData", &R::stOsdData, zeros(24 * 9)),
              });
    append(f, preview<R>());
    append(f, deAndClock<R>(9));
    append(f, clockMarks<R>(QByteArray(10, char(255))));
    // Each of the 16 H.264 inputs expects a display-picture int of 1, while the work modes are all
    // zero. The VGA auto table takes 10 bytes per input.
    append(f, {
                  field("nH264InputWorkMode", &R::nH264InputWorkMode, zeros(4 * 16)),
                  field("nH264InputDisplayPic", &R::nH264InputDisplayPic, ints({1}).repeated(16)),
                  unset("nFanMode", &R::nFanMode),
                  unset("nFanSpeed", &R::nFanSpeed),
                  field("nFanAux", &R::nFanAux, bytes({0})),
                  field("nFanAux2", &R::nFanAux2, zeros(8)),
                  field("stVgaAuto", &R::stVgaAuto, zeros(10 * 16)),
              });
    // Scenes 0, 7 and 15 expect defaults and scenes 16 and 17 expect zeros, with all 16 slots used
    // and all 16 tables holding defaults.
    addLayers(f, &R::stAuxLayerTable, &R::stScene, {0, 7, 15, 16, 17}, 16, 16, 16);
    // Entries 0, 4 and 8 give samples from the start, middle and end of the OSD array.
    addOsd(f, &R::stOsd, {0, 4, 8});
    return f;
}

// Describes the Bosheran record: 4 ports and 4 layers in the head, 6 bypass modes and 6 input
// rows. The 3D members have odd sizes (12, 6, 7 and 4 bytes), and `nIn3DAux2` gets expected bytes
// here, unlike in Rulo.
RecordFields<model_bosheranparam> bosheranFields()
{
    using R = model_bosheranparam;
    RecordFields<R> f = head<R>(4, 4);
    append(f, {field("nLoopToSignal", &R::nLoopToSignal, zeros(16))});
    append(f, bankPlayAndUsb<R>());
    // Four preview ports and a 25-int USB aux table, with the same device type int as Rulo.
    append(f, identity<R>(4, 25, 0x3200));
    append(f, network<R>());
    append(f, {
                  field("nOperationMode", &R::nOperationMode, bytes({0})),
                  unset("nOperationParam", &R::nOperationParam),
                  unset("nOperationAux", &R::nOperationAux),
                  field("nIn3DAux", &R::nIn3DAux, zeros(12)),
                  field("nInput3DState", &R::nInput3DState, zeros(6)),
                  field("nIn3DAux2", &R::nIn3DAux2, zeros(7)),
                  field("nOutput3DState", &R::nOutput3DState, zeros(4)),
              });
    append(f, outputFormat<R>());
    append(f, hotBackupAndSwitches<R>(6));
    append(f, {
                  unset("nHotBackupAux3", &R::nHotBackupAux3),
                  field("nBlackForGorsk", &R::nBlackForGorsk, zeros(2)),
                  unset("nDeviceState", &R::nDeviceState),
                  field("nStateAux", &R::nStateAux, zeros(4 * 6)),
              });
    append(f, screen<R>());
    // Per row the second of five groups of four ints (each followed by two spare ints) holds 10.
    append(f, {
                  field("stInProperty", &R::stInProperty, (fullHdWindows() + zeros(4 * 15)).repeated(6)),
                  unset("st4K60InputProperty", &R::st4K60InputProperty),
                  unset("st4K60CropInfo", &R::st4K60CropInfo),
                  field("nAuxInput", &R::nAuxInput, ints({0, 0, 0, 0, 0, 0, 10, 10, 10, 10}, 30).repeated(2)),
                  unset("nAuxInput2", &R::nAuxInput2),
                  field("stInputParm4K", &R::stInputParm4K, zeros(46 * 2)),
              });
    append(f, advancedTiming<R>());
    append(f, outputPorts<R>(4));
    append(f, {
                  field("stAuxLayer", &R::stAuxLayer, zeros(64 * 4)),
                  field("stDskInfo", &R::stDskInfo, zeros(40 * 6)),
                  field("stOsdData", &R::stOsdData, zeros(24 * 5)),
              });
    append(f, preview<R>());
    append(f, deAndClock<R>(5));
    append(f, clockMarks<R>(QByteArray(10, char(255))));
    // The EDID set input expects 2, and the USB play members and H.264 work mode that follow get
    // no expected bytes.
    append(f, {
                  field("nEdidGetInput", &R::nEdidGetInput, bytes({0})),
                  field("nEdidSetInput", &R::nEdidSetInput, bytes({2})),
                  field("nEdidSource", &R::nEdidSource, zeros(2)),
                  unset("nUSBPlayAux", &R::nUSBPlayAux),
                  unset("nUSBPlayIndex", &R::nUSBPlayIndex),
                  unset("nUSBPlayFile", &R::nUSBPlayFile),
                  unset("nUSBPlayStateValue", &R::nUSBPlayStateValue),
                  unset("nUSBPort", &R::nUSBPort),
                  unset("nUSBPlayTypeValue", &R::nUSBPlayTypeValue),
                  unset("nUSBPlayOrder", &R::nUSBPlayOrder),
                  unset("nH264InputWorkMode", &R::nH264InputWorkMode),
              });
    // Four of the six layer slots of a scene are used.
    addLayers(f, &R::stAuxLayerTable, &R::stScene, {0, 7, 15, 16, 17}, 4, 16, 16);
    // Entry 4 is the last index sampled, so the OSD array must hold at least five entries.
    addOsd(f, &R::stOsd, {0, 2, 4});
    return f;
}

// Describes the Drumecobe record, which is laid out differently from Rulo: the spare and device
// members come right after a head of 32 ports and 32 layers. Its scenes are checked with
// `addEntries` directly because `stAuxLayerTable` is not checked here (it is set with `unset`).
RecordFields<model_drumecobeParam> drumecobeFields()
{
    using R = model_drumecobeParam;
    RecordFields<R> f = head<R>(32, 32);
    // Only table B of the bank plan appears in this block, at 6 ints for each of 16 entries. Plan
    // tables A and C come from `bankPlayAndUsb` below.
    append(f, {
                  field("nSDILevel", &R::nSDILevel, zeros(32)),
                  field("n380InputTestPattern", &R::n380InputTestPattern, zeros(4 * 32)),
                  field("n380OutputTestPattern", &R::n380OutputTestPattern, zeros(4 * 32)),
                  unset("stAuxLayerTable", &R::stAuxLayerTable),
                  field("nLoopToSignal", &R::nLoopToSignal, zeros(16)),
                  field("nBankPlanTableB", &R::nBankPlanTableB, zeros(4 * 6 * 16)),
                  field("nDevicePowerLoopTiming", &R::nDevicePowerLoopTiming, zeros(144)),
                  field("nDevicePowerLoopSwitch", &R::nDevicePowerLoopSwitch, bytes({0})),
                  unset("nFanMode", &R::nFanMode),
                  unset("nFanSpeed", &R::nFanSpeed),
                  field("nUSBAuxTable", &R::nUSBAuxTable, zeros(4 * 18)),
                  field("nDeviceType", &R::nDeviceType, ints({0x240000})),
              });
    append(f, bankPlayAndUsb<R>());
    append(f, network<R>());
    append(f, {
                  field("nOperationMode", &R::nOperationMode, bytes({0})),
                  unset("nOperationAux", &R::nOperationAux),
                  field("nOperationAux2", &R::nOperationAux2, zeros(104)),
              });
    append(f, outputFormat<R>());
    append(f, hotBackupAndSwitches<R>(32));
    append(f, {
                  unset("nDeviceState", &R::nDeviceState),
                  field("nStateAux", &R::nStateAux, zeros(4 * 32)),
              });
    append(f, screen<R>());
    // Thirty-two inputs each expect `fullHdWindows()` and 12 zero ints. The DSK, OSD-data and DE
    // tables hold 32, 33 and 33 entries, and the output properties take 8 ints per input.
    append(f, {
                  field("stInProperty", &R::stInProperty, (fullHdWindows() + zeros(4 * 12)).repeated(32)),
                  field("stVgaAuto", &R::stVgaAuto, zeros(10 * 32)),
                  field("nAuxInput", &R::nAuxInput, auxInputRows(8)),
                  field("nOutputProperty", &R::nOutputProperty, zeros(4 * 32 * 8)),
                  field("stDskInfo", &R::stDskInfo, zeros(40 * 32)),
                  field("stOsdData", &R::stOsdData, zeros(24 * 33)),
                  field("stDe", &R::stDe, zeros(48 * 33)),
                  field("nDeAux", &R::nDeAux, zeros(16)),
                  field("nH264InputWorkMode", &R::nH264InputWorkMode, zeros(4 * 32)),
                  field("nH264InputDisplayPic", &R::nH264InputDisplayPic, ints({1}).repeated(32)),
                  field("nClockAux", &R::nClockAux, zeros(14)),
                  field("nEquipmentClock", &R::nEquipmentClock, zeros(4)),
                  unset("nClockAux2", &R::nClockAux2),
              });
    append(f, outputPorts<R>(32));
    // Each scene's layer array is 32 layers of 56 bytes, 1792 bytes in all. Scenes below 16 expect
    // the defaults.
    addEntries(f, "stScene layers", &R::stScene, {0, 9, 15, 16, 17}, 0, 56 * 32, sceneLayers(32, 1));
    // The 18 bytes after the layer array, starting at offset 1792, expect zeros. Scene 9 is
    // sampled only for its layers.
    addEntries(f, "stScene bytes", &R::stScene, {0, 15, 16, 17}, 56 * 32, 18, zeroEntry(18));
    // Entries 0, 16 and 32 sample the OSD array, which must therefore hold at least 33 entries.
    addOsd(f, &R::stOsd, {0, 16, 32});
    return f;
}

// Describes the Hobrapromek record. Its own layer selection, crop and mask members follow a
// 16-port, 16-layer head as single bytes and 2-byte values. Unlike Rulo and Bosheran, it gives
// expected bytes for the operation, fan and device-state members.
RecordFields<model_hobrapromekParam> hobrapromekFields()
{
    using R = model_hobrapromekParam;
    RecordFields<R> f = head<R>(16, 16);
    append(f, {
                  field("nLayerIndex", &R::nLayerIndex, bytes({0})),
                  field("nMaskLayerIndex", &R::nMaskLayerIndex, bytes({0})),
                  field("nInputSource", &R::nInputSource, bytes({0})),
                  field("nLayerCropWidth", &R::nLayerCropWidth, zeros(2)),
                  field("nLayerCropHeight", &R::nLayerCropHeight, zeros(2)),
                  field("nLayerCropX", &R::nLayerCropX, zeros(2)),
                  field("nLayerCropY", &R::nLayerCropY, zeros(2)),
                  field("nLayerMaskLeft", &R::nLayerMaskLeft, zeros(2)),
                  field("nLayerMaskRight", &R::nLayerMaskRight, zeros(2)),
                  field("nLayerMaskTop", &R::nLayerMaskTop, zeros(2)),
                  field("nLayerMaskBottom", &R::nLayerMaskBottom, zeros(2)),
                  field("nPreviewGroupNum", &R::nPreviewGroupNum, zeros(32)),
                  field("nLoopToSignal", &R::nLoopToSignal, zeros(16)),
                  field("nPreviewPort", &R::nPreviewPort, zeros(4 * 16)),
                  field("nUSBAuxTable", &R::nUSBAuxTable, zeros(4 * 18)),
                  field("nDeviceType", &R::nDeviceType, ints({0x628200})),
                  field("nOperationMode", &R::nOperationMode, bytes({0})),
                  field("nOperationParam", &R::nOperationParam, ints({0})),
                  field("nOperationAux", &R::nOperationAux, bytes({0})),
                  field("nIn3DAux", &R::nIn3DAux, zeros(32)),
                  field("nInput3DState", &R::nInput3DState, zeros(16)),
                  field("nIn3DAux2", &R::nIn3DAux2, zeros(16)),
                  field("nOutput3DState", &R::nOutput3DState, zeros(16)),
                  field("nHdmi20OrSdi12gFormat", &R::nHdmi20OrSdi12gFormat, zeros(4)),
                  field("nTwoSpliteMode", &R::nTwoSpliteMode, ints({0})),
                  field("nByPassMode", &R::nByPassMode, zeros(4 * 16)),
                  field("nOutAlphaTime", &R::nOutAlphaTime, ints({0})),
                  field("nTakeSwitch", &R::nTakeSwitch, ints({0})),
                  field("nBlackSwitch", &R::nBlackSwitch, bytes({0})),
                  field("nBlackAux", &R::nBlackAux, bytes({0})),
                  field("nBlackForGorsk", &R::nBlackForGorsk, zeros(2)),
                  field("nDeviceState", &R::nDeviceState, ints({0})),
                  field("nStateAux", &R::nStateAux, zeros(4 * 16)),
              });
    append(f, usbInts<R>());
    append(f, network<R>());
    append(f, outputFormat<R>());
    append(f, screen<R>());
    // The aux layers take 2 * 16 entries of 52 bytes, and the 948-byte scene tail expects zeros.
    append(f, {
                  field("stInProperty", &R::stInProperty, zeros(4 * 23 * 16)),
                  field("st4K60InputProperty", &R::st4K60InputProperty, zeros(4 * 13 * 16)),
                  field("st4K60CropInfo", &R::st4K60CropInfo, zeros(4 * 12 * 4)),
                  field("nAuxInput", &R::nAuxInput, auxInputRows(4)),
                  field("stInputParm4K", &R::stInputParm4K, zeros(52 * 4)),
                  field("stAuxLayer", &R::stAuxLayer, zeros(52 * 2 * 16)),
                  field("nSceneTail", &R::nSceneTail, zeros(948)),
                  field("stDskInfo", &R::stDskInfo, zeros(40 * 16)),
                  field("stOsdData", &R::stOsdData, zeros(24 * 17)),
                  field("nH264InputWorkMode", &R::nH264InputWorkMode, zeros(4 * 16)),
                  field("nH264InputDisplayPic", &R::nH264InputDisplayPic, ints({1}).repeated(16)),
                  field("nFanMode", &R::nFanMode, bytes({0})),
                  field("nFanSpeed", &R::nFanSpeed, ints({0})),
              });
    append(f, advancedTiming<R>());
    append(f, outputPorts<R>(16));
    append(f, preview<R>());
    append(f, deAndClock<R>(17));
    append(f, clockMarks<R>(bytes({255, 255, 255, 255, 255, 255, 255, 255, 0, 0})));
    // All 18 layer tables hold the layer defaults here.
    addLayers(f, &R::stAuxLayerTable, &R::stScene, {0, 8, 15, 16, 17}, 16, 18, 16);
    addOsd(f, &R::stOsd, {0, 8, 16});
    return f;
}

// Describes the Nolb record in one list, with no head: it has a single test-pattern spare table
// and lock tables for 64 layer entries. Only plan table A is present, and many members are given
// no expected bytes.
RecordFields<model_nolbparam> nolbFields()
{
    using R = model_nolbparam;
    RecordFields<R> f = {
        field("nTimeOut", &R::nTimeOut, ints({1000})),
        field("nTPAux", &R::nTPAux, zeros(4 * 16)),
        field("nSceneLayerLocked", &R::nSceneLayerLocked, zeros(4 * 64)),
        field("nSceneLayerGroupNum", &R::nSceneLayerGroupNum, zeros(64)),
        field("nBankPlayClockLoopSwitch", &R::nBankPlayClockLoopSwitch, bytes({0})),
        field("nBankPlanTableA", &R::nBankPlanTableA, bankPlanTable()),
        field("nPlanAux", &R::nPlanAux, zeros(4 * 42)),
        field("nDeviceType", &R::nDeviceType, ints({0x220000})),
        field("nOperationMode", &R::nOperationMode, bytes({0})),
        unset("nOperationParam", &R::nOperationParam),
        unset("nOperationAux", &R::nOperationAux),
        field("nIn3DAux", &R::nIn3DAux, zeros(8)),
        unset("nInput3DState", &R::nInput3DState),
        field("nIn3DAux2", &R::nIn3DAux2, zeros(4)),
        field("nOutput3DState", &R::nOutput3DState, zeros(4)),
        field("nDelayRecall", &R::nDelayRecall, zeros(8)),
        unset("nDelayPowerOn", &R::nDelayPowerOn),
        unset("nOutputSwitch", &R::nOutputSwitch),
        field("nOutFormat", &R::nOutFormat, bytes({0})),
        field("nOutCustomFormatWidth", &R::nOutCustomFormatWidth, ints({0})),
        field("nOutCustomFormatHeight", &R::nOutCustomFormatHeight, ints({0})),
        field("nOutCustomFormatFreq", &R::nOutCustomFormatFreq, ints({0})),
        unset("stDe", &R::stDe),
        unset("nBlackForGorsk", &R::nBlackForGorsk),
        unset("nDeviceState", &R::nDeviceState),
        field("nStateAux", &R::nStateAux, zeros(4 * 4)),
        unset("stRotation", &R::stRotation),
        field("stInProperty", &R::stInProperty, (fullHdWindows() + zeros(4 * 15)).repeated(4)),
        unset("st4K60InputProperty", &R::st4K60InputProperty),
        unset("st4K60CropInfo", &R::st4K60CropInfo),
        field("nAuxInput", &R::nAuxInput, ints({0, 0, 0, 0, 10, 10, 10, 10}, 20)),
        field("stInputParm4K", &R::stInputParm4K, zeros(46)),
        unset("stInputCrop4K", &R::stInputCrop4K),
        field("stAuxLayer", &R::stAuxLayer, zeros(52 * 4)),
        field("nCurrSceneIndex", &R::nCurrSceneIndex, ints({0})),
        unset("nFanMode", &R::nFanMode),
        unset("nFanSpeed", &R::nFanSpeed),
    };
    append(f, network<R>());
    append(f, hotBackupAndSwitches<R>(4));
    append(f, screen<R>());
    append(f, advancedTiming<R>());
    append(f, outputPorts<R>(4));
    // Four layers are used per scene, and scenes 0, 2 and 15 expect defaults.
    addLayers(f, &R::stAuxLayerTable, &R::stScene, {0, 2, 15, 16, 17}, 4, 16, 16);
    return f;
}

// Describes the Fropa record as it is after `init()`. The time-out expects 3000 rather than 1000,
// and the output spares expect the pairs 0, 128 and -1, -1.
RecordFields<model_fropaparam> fropaFields()
{
    using R = model_fropaparam;
    RecordFields<R> f = {
        field("nTimeOut", &R::nTimeOut, ints({3000})),
        field("nFropaAux", &R::nFropaAux, bytes({0})),
        field("nFropaAux2", &R::nFropaAux2, ints({0})),
        field("nDeviceType", &R::nDeviceType, ints({0x410000})),
        field("nFropaAux3", &R::nFropaAux3, zeros(4 * 17)),
        unset("nFropaAux4", &R::nFropaAux4),
        field("nOutFormat", &R::nOutFormat, bytes({0})),
        field("nOutAux", &R::nOutAux, bytes({0})),
        field("nOutAux2", &R::nOutAux2, zeros(2)),
        field("nOutAux3", &R::nOutAux3, ints({0, 128})),
        field("nOutAux4", &R::nOutAux4, ints({-1, -1})),
        field("nOutAux5", &R::nOutAux5, bytes({0})),
        field("nScreenWidth", &R::nScreenWidth, ints({1920})),
        field("nScreenHeight", &R::nScreenHeight, ints({1080})),
        field("nStateAux", &R::nStateAux, zeros(4 * 25)),
        unset("nStateAux2", &R::nStateAux2),
        field("nStateAux3", &R::nStateAux3, zeros(4 * 39)),
        field("nByPassAux", &R::nByPassAux, zeros(8)),
        field("nByPassMode", &R::nByPassMode, zeros(5)),
        field("nInPropAux", &R::nInPropAux, zeros(12)),
        field("stInProperty", &R::stInProperty,
              (zeros(32) + ints({0, 0, 0, 0, 0, 50, 50, 50, 50, 50, 50, 50}) + zeros(4)).repeated(4)),
        field("nAuxInput", &R::nAuxInput, ints({0, 0, 0, 0, 10, 10, 10, 10}, 20)),
        field("nOutAux6", &R::nOutAux6, zeros(4 * 32)),
        field("nUserSetting", &R::nUserSetting, ints({2, 4, 3840, 7680})),
        field("nLcdBorderSetting", &R::nLcdBorderSetting, zeros(4 * 16)),
        field("stDskInfo", &R::stDskInfo, zeros(40 * 4)),
        unset("stLayer", &R::stLayer),
        field("stAuxLayer", &R::stAuxLayer, zeros(52 * 4)),
        field("stLayerTail", &R::stLayerTail, zeros(52 * 4)),
    };
    // This record has five default tables and five default scenes. Scenes 0, 3 and 4 expect
    // defaults and scene 5 is the first to expect zeros, which `fropaBeforeInit` also checks
    // through `nOrder`.
    addLayers(f, &R::stAuxLayerTable, &R::stScene, {0, 3, 4, 5}, 4, 5, 5);
    return f;
}

// Resets a record to its defaults with `initParam()`, the reset that the `recordFaults` lambda in
// `add` calls.
template <typename R> void reset(R &r)
{
    r.initParam();
}

// This non-template overload is an exact match for `model_fropaparam`, so overload resolution
// picks it over the template, and the Fropa record is reset through `init()`.
void reset(model_fropaparam &r)
{
    r.init();
}

// The state a record is in before use: built, and for the Fropa record also init().
template <typename R> std::unique_ptr<R> ready()
{
    // Only the Fropa record needs an explicit `init()`: as `fropaBeforeInit` shows, its
    // constructor leaves every member zero.
    auto r = std::make_unique<R>();
    if constexpr (std::is_same<R, model_fropaparam>::value)
        r->init();
    return r;
}

} // namespace

// Runs QtTest slots in declaration order. Each slot builds its own records, so no state carries
// over between them.
class TstLayerParams : public QObject
{
    Q_OBJECT
private slots:
    // Each row holds the fault list found for one record, worked out while the data is being
    // built. The test slot only has to report it.
    void plainMembers_data()
    {
        QTest::addColumn<QStringList>("faults");
        add<model_ruloparam>("rulo", ruloFields());
        add<model_bosheranparam>("bosheran", bosheranFields());
        add<model_drumecobeParam>("drumecobe", drumecobeFields());
        add<model_hobrapromekParam>("hobrapromek", hobrapromekFields());
        add<model_nolbparam>("nolb", nolbFields());
        add<model_fropaparam>("fropa", fropaFields());
    }
    // An empty list passes. Otherwise all faults, one per line, become the failure message.
    void plainMembers()
    {
        QFETCH(QStringList, faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The first block checks defaults; some strings must be empty but not null, and every RTSP
    // list holds eight empty strings. After `initParam()`, texts and RTSP lists return to those
    // defaults while the hot-backup items, groups and web addresses keep their values. The copy
    // taken before the reset keeps the changed texts, which shows it does not share them with `r`.
    void ruloTexts()
    {
        auto r = std::make_unique<model_ruloparam>();
        QVERIFY(r->listUSBText.isEmpty() && r->strText0.isEmpty() && r->strText5.isEmpty());
        QVERIFY(r->listText[0].isEmpty() && r->listText[1].isEmpty() && r->strText[9].isEmpty());
        QVERIFY(!r->strHotBackupText.isNull() && r->strHotBackupText.isEmpty());
        for (int i : {0, 5})
            QVERIFY(!r->strH264InputIp[i].isNull() && r->strH264InputIp[i].isEmpty());
        for (int i : {0, 8, 15})
            QCOMPARE(r->listH264InputRtsp[i], QStringList(QVector<QString>(8, QString("")).toList()));

        r->listUSBText << "a";
        r->listText[1] << "b";
        r->strText[9] = "c";
        r->strHotBackupText = "d";
        r->strH264InputIp[5] = "10.0.0.1";
        r->listH264InputRtsp[15] = QStringList{"rtsp"};
        r->listHotBackupItem << HotBackupItem{1, {2, 3, 4, 5}};
        r->listHotBackupGroup << 6;
        r->listWebAddress[1] << "www";
        r->listWebAddress2[0] << "80";
        // The copy is made before `initParam()`, so its values show whether copying gives state
        // separate from the later reset.
        const auto copy = std::make_unique<model_ruloparam>(*r);
        r->initParam();
        QVERIFY(r->listUSBText.isEmpty() && r->listText[1].isEmpty() && r->strText[9].isEmpty());
        QCOMPARE(r->strHotBackupText, QString(""));
        QCOMPARE(r->strH264InputIp[5], QString(""));
        QCOMPARE(r->listH264InputRtsp[15].size(), 8);
        QCOMPARE(r->listHotBackupItem.size(), 1);
        QCOMPARE(r->listHotBackupItem[0].nValue[3], 5);
        QCOMPARE(r->listHotBackupGroup, QList<int>{6});
        QCOMPARE(r->listWebAddress[1], QStringList{"www"});
        QCOMPARE(r->listWebAddress2[0], QStringList{"80"});
        QCOMPARE(copy->strText[9], QString("c"));
        QCOMPARE(copy->listH264InputRtsp[15], QStringList{"rtsp"});
    }

    // Checks the same reset split on three other records. Bosheran clears `strTail` but keeps its
    // hot-backup groups. Drumecobe clears its aux hot-backup items, keeps its plain ones and
    // refills RTSP list 31 to eight entries. Hobrapromek has empty RTSP lists by default and
    // clears them back to empty.
    void otherTexts()
    {
        auto b = std::make_unique<model_bosheranparam>();
        auto d = std::make_unique<model_drumecobeParam>();
        auto h = std::make_unique<model_hobrapromekParam>();
        QVERIFY(!b->strTail.isNull() && b->strTail.isEmpty() && b->strH264InputIp[4] == "");
        QVERIFY(!b->strHotBackupText.isNull());
        QCOMPARE(d->listH264InputRtsp[31].size(), 8);
        QVERIFY(d->listAuxHotBackupItem.isEmpty() && d->strText[6].isEmpty());
        QVERIFY(h->listH264InputRtsp[15].isEmpty() && h->listText[1].isEmpty() && h->listUSBText.isEmpty());
        QVERIFY(!h->strH264InputIp[5].isNull() && h->strH264InputIp[5].isEmpty());

        b->strTail = "t";
        b->listHotBackupGroup << 1 << 2;
        d->listAuxHotBackupItem << HotBackupItem{2, {}};
        d->listHotBackupItem << HotBackupItem{1, {1}};
        d->listH264InputRtsp[31].clear();
        h->listH264InputRtsp[0] << "rtsp";
        h->strText6 = "x";
        b->initParam();
        d->initParam();
        h->initParam();
        QCOMPARE(b->strTail, QString(""));
        QCOMPARE(b->listHotBackupGroup, (QList<int>{1, 2}));
        QVERIFY(d->listAuxHotBackupItem.isEmpty());
        QCOMPARE(d->listHotBackupItem.size(), 1);
        QCOMPARE(d->listH264InputRtsp[31].size(), 8);
        QVERIFY(h->listH264InputRtsp[0].isEmpty() && h->strText6.isEmpty());
    }

    // Each part of the bundle keeps its own defaults and time-out; the bundle's own
    // bytes start at 0.
    void hobrapromekBundle()
    {
        // The bundle holds a main record and a layer record, each built with its own defaults.
        // This is why the layer record's device type and the order of the last layer of scene 15
        // are checked alongside the three time-outs.
        auto x = std::make_unique<model_hobrapromekparaEX>();
        QCOMPARE(x->nTimeOut, 1000);
        QCOMPARE(x->stParam.nTimeOut, 1000);
        QCOMPARE(x->stLayerParam.nTimeOut, 1000);
        QCOMPARE(x->stLayerParam.nDeviceType, 0x628200);
        QCOMPARE(x->stLayerParam.stScene[15].stLayer[15].nOrder, 15);
        // Reads the 40 `nAux` bytes as raw memory to compare them in one step against a zero
        // block.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(x->nAux), 40), zeros(40));
        QCOMPARE(x->nTestPatternAux + x->nTestPatternGrid + x->nTestPatternMotion + x->nTestPatternCustomGrid, 0);

        x->stLayerParam.nLayerIndex = 3;
        x->stLayerParam.nLayerMaskBottom = 0x1234;
        x->nTestPatternMotion = 2;
        // Changes made before the copy must show up in it. The later change to `copy->stParam`
        // must not reach `x`, so the copy has state of its own.
        auto copy = std::make_unique<model_hobrapromekparaEX>(*x);
        QCOMPARE(int(copy->stLayerParam.nLayerIndex), 3);
        QCOMPARE(int(copy->stLayerParam.nLayerMaskBottom), 0x1234);
        QCOMPARE(int(copy->nTestPatternMotion), 2);
        copy->stParam.nTimeOut = 7;
        QCOMPARE(x->stParam.nTimeOut, 1000);
    }

    // Only init() gives the Fropa record its defaults; before it every member is 0.
    void fropaBeforeInit()
    {
        // Constructing the record without calling `ready()` leaves it in its state before
        // `init()`.
        auto r = std::make_unique<model_fropaparam>();
        QCOMPARE(r->nTimeOut, 0);
        QCOMPARE(r->nDeviceType, 0);
        QCOMPARE(r->nUserSetting[3], 0);
        QCOMPARE(r->stAuxLayerTable[4][3].nOrder, 0);
        QVERIFY(r->strText0.isNull() && r->listText[0].isEmpty() && r->listText[1].isEmpty());
        r->strText[6] = "x";
        r->listText[1] << "y";
        // `init()` clears the texts and fills in the layer defaults. Table 4, layer 3 gets its
        // index as `nOrder`, while scene 5 stays zero because only scenes below 5 are given
        // defaults.
        r->init();
        QVERIFY(r->strText[6].isEmpty() && r->listText[1].isEmpty());
        QCOMPARE(r->stAuxLayerTable[4][3].nOrder, 3);
        QCOMPARE(r->stScene[5].stLayer[3].nOrder, 0);
    }

    // Nolb follows the same split as Rulo: `initParam()` clears the texts but keeps the hot-backup
    // items and groups.
    void nolbTextsAndHotBackup()
    {
        auto r = std::make_unique<model_nolbparam>();
        r->strText[6] = "a";
        r->strText2 = "b";
        r->strText5 = "c";
        r->listHotBackupItem << HotBackupItem{1, {1, 2, 3, 4}};
        r->listHotBackupGroup << 9;
        r->initParam();
        QVERIFY(r->strText[6].isEmpty() && r->strText2.isEmpty() && r->strText5.isEmpty());
        QCOMPARE(r->listHotBackupItem.size(), 1);
        QCOMPARE(r->listHotBackupGroup, QList<int>{9});
    }

private:
    // The record from `ready<R>()` is a temporary that lives only for this statement, so
    // `recordFaults` has to finish its work before the row is stored. The lambda routes each reset
    // through the matching `reset` overload.
    template <typename R> void add(const char *name, const RecordFields<R> &fields)
    {
        QTest::newRow(name) << recordFaults<R>(fields, *ready<R>(), [](R &r) { reset(r); });
    }
};

// Runs the test slots without creating a GUI application object. The moc include that follows is
// needed because `Q_OBJECT` is declared in this source file.
QTEST_GUILESS_MAIN(TstLayerParams)
#include "tst_layerparams.moc"

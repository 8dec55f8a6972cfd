<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>main</name>
    <message>
        <source>Connect State:</source>
        <translation>连接状态：</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>设备型号：</translation>
    </message>
    <message>
        <source>SN:</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <source>Whether close the software!</source>
        <translation>是否退出软件？</translation>
    </message>
</context>
<context>
    <name>UpdateProBasicFunction</name>
    <message>
        <source>Setting</source>
        <translation>通信设置</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>通信设置</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>软件检测</translation>
    </message>
    <message>
        <source>Toolbox</source>
        <translation>工具集</translation>
    </message>
    <message>
        <source>ToolBox</source>
        <translation>工具集</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Helps</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新文件</translation>
    </message>
    <message>
        <source>New Bin File</source>
        <translation>新Bin文件</translation>
    </message>
    <message>
        <source>Screen File</source>
        <translation>屏体配置文件</translation>
    </message>
    <message>
        <source>Screen File Setting</source>
        <translation>屏体配置文件</translation>
    </message>
    <message>
        <source>Choose File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>OpenFile</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>SaveFile</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>All</source>
        <translation>所有</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>NewVer</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>OldVer</source>
        <translation>旧版本</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标志</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单个</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>所有</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详细</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>保存日志</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>清除日志</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>COM Fail</source>
        <translation>通信失败</translation>
    </message>
    <message>
        <source>Termination</source>
        <translation>终止</translation>
    </message>
    <message>
        <source>NS Skip</source>
        <translation>无模块跳过</translation>
    </message>
    <message>
        <source>Connect error!</source>
        <translation>通信连接错误！</translation>
    </message>
    <message>
        <source>Please connect the device!</source>
        <translation>请连接设备！</translation>
    </message>
    <message>
        <source>Please select the correct file!</source>
        <translation>请选择正确的文件！</translation>
    </message>
    <message>
        <source>Whether to upgrade the firmware?</source>
        <translation>是否升级固件？</translation>
    </message>
    <message>
        <source>Stop upgrading the firmware?</source>
        <translation>停止固件升级？</translation>
    </message>
    <message>
        <source>Immediately stop upgrading the firmware</source>
        <translation>立即停止固件升级？</translation>
    </message>
    <message>
        <source>You have not select any items!</source>
        <translation>你还未选择任何升级项！</translation>
    </message>
    <message>
        <source>Update new version done!</source>
        <translation>新版本升级完成！</translation>
    </message>
    <message>
        <source>Firmware updating, please do not power off!</source>
        <translation>升级中，请勿断电！</translation>
    </message>
    <message>
        <source>firmware is ready with Brenvo automatically!</source>
        <translation>固件已自动匹配！</translation>
    </message>
    <message>
        <source>built-in firmware file is missing, this device cannot be upgraded!</source>
        <translation>内置固件文件缺失，无法升级此设备！</translation>
    </message>
    <message>
        <source>The update file has changed since it was chosen, please check the list before upgrading!</source>
        <translation>升级文件在选择后已被修改，请检查列表后再升级！</translation>
    </message>
    <message>
        <source>Have a new version released, is it updated?</source>
        <translation>新版本已发布，是否更新？</translation>
    </message>
    <message>
        <source>Have new Bin file, whether to download?</source>
        <translation>有新Bin文件，是否下载？</translation>
    </message>
    <message>
        <source>Download completed!</source>
        <translation>下载完成！</translation>
    </message>
    <message>
        <source></source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Serial Port</source>
        <translation>串口通信</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>BIT Port</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Net Port</source>
        <translation>网络通信</translation>
    </message>
    <message>
        <source>IP Set</source>
        <translation>IP设置</translation>
    </message>
    <message>
        <source>USB Port</source>
        <translation>USB通信</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Set serial port success!</source>
        <translation>串口通信设置成功！</translation>
    </message>
    <message>
        <source>Set serial port fail!</source>
        <translation>串口通信设置失败！</translation>
    </message>
    <message>
        <source>Set ip address success!</source>
        <translation>IP地址设置成功！</translation>
    </message>
    <message>
        <source>Set ip address fail!</source>
        <translation>IP地址设置失败！</translation>
    </message>
    <message>
        <source>Set USB success!</source>
        <translation>USB设置成功！</translation>
    </message>
    <message>
        <source>Set USB fail!</source>
        <translation>USB设置失败！</translation>
    </message>
</context>
<context>
    <name>AbstractWindowStyle</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cmd data send TimeOut.</source>
        <translation>命令发送超时</translation>
    </message>
</context>
<context>
    <name>FlatMessageBox</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cmd data send TimeOut.</source>
        <translation>命令发送超时</translation>
    </message>
</context>
<context>
    <name>FlatLoadFileProgress</name>
    <message>
        <source>System update, please wait......</source>
        <translation>请等待！</translation>
    </message>
</context>
<context>
    <name>Helps</name>
    <message>
        <source>Software Profile</source>
        <translation>软件简介</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>软件名</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Pkg file cann&apos;t support network communication mode to upgrade</source>
        <translation>Pkg文件格式不支持网络通信方式升级</translation>
    </message>
</context>
<context>
    <name>NewBinFile</name>
    <message>
        <source>Bin file path</source>
        <translation>Bin文件路径</translation>
    </message>
</context>
<context>
    <name>OtherToolSetting</name>
    <message>
        <source>Effect Change</source>
        <translation>自定义Mask</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>自定义Logo</translation>
    </message>
    <message>
        <source>OSD Set</source>
        <translation>自定义OSD</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>自定义Still</translation>
    </message>
</context>
<context>
    <name>OsdSetting</name>
    <message>
        <source>Alignment</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>BG Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>BackGround Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>BackGround Transparency ON/OFF</source>
        <translation>背景透明 开/关</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>加粗</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Clear OSD</source>
        <translation>清除字幕</translation>
    </message>
    <message>
        <source>Clear OSD...</source>
        <translation>清除OSD</translation>
    </message>
    <message>
        <source>Connect error!</source>
        <translation>通信连接错误！</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <source>Font Set</source>
        <translation>字体设置</translation>
    </message>
    <message>
        <source>Font Transparency ON/OFF</source>
        <translation>字体透明 开/关</translation>
    </message>
    <message>
        <source>Font Type</source>
        <translation>字体类型</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Import Input Info</source>
        <translation>导入输入信息</translation>
    </message>
    <message>
        <source>Input Info</source>
        <translation>输入信息</translation>
    </message>
    <message>
        <source>It is Oerating,please wait...</source>
        <translation>请等待！</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>置左</translation>
    </message>
    <message>
        <source>Left Roll</source>
        <translation>向左滚动</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>行1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>行2</translation>
    </message>
    <message>
        <source>Make OSD File Fail.</source>
        <translation>创建失败！</translation>
    </message>
    <message>
        <source>Make OSD File Success.</source>
        <translation>创建成功！</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Not Roll</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>OSD ON/OFF</source>
        <translation>OSD开/关</translation>
    </message>
    <message>
        <source>OSD Title</source>
        <translation>OSD字幕</translation>
    </message>
    <message>
        <source>OpenFile</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>置右</translation>
    </message>
    <message>
        <source>Right Roll</source>
        <translation>向右滚动</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>滚动方向</translation>
    </message>
    <message>
        <source>Roll Speed</source>
        <translation>滚动速度</translation>
    </message>
    <message>
        <source>Save Input Info</source>
        <translation>保存输入信息</translation>
    </message>
    <message>
        <source>Save OSD...</source>
        <translation>保存OSD</translation>
    </message>
    <message>
        <source>Save To Computer</source>
        <translation>保存到电脑</translation>
    </message>
    <message>
        <source>Save To Device</source>
        <translation>保存到设备</translation>
    </message>
    <message>
        <source>SaveFile</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Strike Out</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>Under Line</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
</context>
<context>
    <name>MakeOSDForm</name>
    <message>
        <source>1.The generated file number is 0 to 199, according to the order generated, cannot be interrupted in the middle.</source>
        <translation>1、创建的文件序号为0到199，必须按顺序，不能中断。</translation>
    </message>
    <message>
        <source>2.The generated files stored in the U disk #####\OSD, the directory, not the directory to create this directory.</source>
        <translation>2、创建的文件保存在U盘的#####\OSD目录下，没有此目录要新建此目录。</translation>
    </message>
    <message>
        <source>3.After completed the USB port of U disk inserted into the device, through the menu operating the import equipment.</source>
        <translation>3、创建完成后把U盘插入设备的USB口，通过菜单操作导入到设备。</translation>
    </message>
    <message>
        <source>4.The format of U Disk must be FAT32.</source>
        <translation>4、U盘格式必须为FAT32格式。</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Note: &quot;#####&quot; need to change according to the type of equipment, such as when the equipment is JURLA &quot;#####&quot; is &quot;JURLA&quot;,&quot;GISKO&quot; again when the equipment for GISKO.</source>
        <translation>备注：“#####”需要根据设备型号转变。比如，当设备为JURLA时，“#####”为“JURLA”；当设备为GISKO时，“#####”为“GISKO”。</translation>
    </message>
    <message>
        <source>OSD Make</source>
        <translation>OSD创建</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Osd Path</source>
        <translation>OSD路径</translation>
    </message>
    <message>
        <source>Please select a folder first!</source>
        <translation>请先选择文件夹！</translation>
    </message>
    <message>
        <source>Save File Path</source>
        <translation>保存路径</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>SaveOSD2Device</name>
    <message>
        <source>OSD Index</source>
        <translation>OSD序号</translation>
    </message>
    <message>
        <source>OSD Save to Device</source>
        <translation>保存到设备</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ClearOSDSetting</name>
    <message>
        <source>All</source>
        <translation>所有</translation>
    </message>
    <message>
        <source>Clear OSD</source>
        <translation>清除字幕</translation>
    </message>
    <message>
        <source>OSD Index</source>
        <translation>OSD序号</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>EffectSetting</name>
    <message>
        <source>1.Special graphic image format is 24 bits BMP format bitmap,photo size cannot be more than the output resolution.</source>
        <translation>1、特效图形的图片格式必须是BMP格式的24位位图，且图片大小不能超过输出分辨率。</translation>
    </message>
    <message>
        <source>2.The background should be solid color, and the default is pure white.</source>
        <translation>2、图片背景必须为纯色，默认为白色。</translation>
    </message>
    <message>
        <source>3.There can be only one graphics, does not support multiple graphics, graphical location in the upper left corner,the best location convenient later stage.</source>
        <translation>3、一张画布上只能有一个图形，不支持多个图形。图形最好位于画布左上角，方便后期调整位置。</translation>
    </message>
    <message>
        <source>4.The NO. of the generated file, which is from 14 to 50. The NO. must be generated in sequence, that means it is not allow to be interrupted.</source>
        <translation>4、创建的文件序号为14到50，必须按顺序，不能中断。</translation>
    </message>
    <message>
        <source>5.The generated file should be saved into the root directory of USB disk that named as “#####\EFFECT”. If there is no this directory, a new one should be built on U disk.</source>
        <translation>5、创建的文件保存在U盘的“#####\EFFECT”目录下，没有此目录要新建此目录。</translation>
    </message>
    <message>
        <source>6.When finished the Custom Logo, please insert the U disk into the USB port on the Comm. Board of device. And import into the device through menu operations.</source>
        <translation>6、创建完成后把U盘插入设备的USB口，通过菜单操作导入到设备。</translation>
    </message>
    <message>
        <source>7.The format of U Disk must be FAT32.</source>
        <translation>7、U盘格式必须为FAT32格式。</translation>
    </message>
    <message>
        <source>BG Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>Effect Make</source>
        <translation>创建Mask</translation>
    </message>
    <message>
        <source>File (*BMP)</source>
        <translation>文件（*BMP）</translation>
    </message>
    <message>
        <source>Make Effect File Fail.</source>
        <translation>创建失败！</translation>
    </message>
    <message>
        <source>Make Effect File Success.</source>
        <translation>创建成功！</translation>
    </message>
    <message>
        <source>Notes: &quot;#####&quot; will be named, according to the name of equipment you use. For example: while the device is JURLA,&quot;#####” named as &quot;JURLA&quot;; while the device is GISKO,&quot;####&quot; named as “GISKO&quot;.</source>
        <translation>备注：“#####”需要根据设备型号转变。比如，当设备JURLA时，“#####”为“JURLA”；当设备为GISKO时，“#####”为“GISKO”。</translation>
    </message>
    <message>
        <source>OpenFile</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Select Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>The File Do Not Exists.</source>
        <translation>文件不存在！</translation>
    </message>
</context>
<context>
    <name>LogoSetting</name>
    <message>
        <source>1.LOGO&apos;s image format requirement: a 24 bits in BMP format and the resolution (total pixel size) of the image is not allowed be exceed 256X128.</source>
        <translation>1、LOGO的图片格式必须是BMP格式的24位位图，且图片大小不能超过256×128。</translation>
    </message>
    <message>
        <source>2.The background should be solid color, and the default is pure white.</source>
        <translation>2、图片背景必须为纯色，默认为白色。</translation>
    </message>
    <message>
        <source>3.The NO. of the generated file, which is from 1 to 50. The NO. must be generated in sequence, that means it is not allow to be interrupted.</source>
        <translation>3、创建的文件序号为1到50，必须按顺序，不能中断。</translation>
    </message>
    <message>
        <source>4.The generated file should be saved into the root directory of USB disk that named as “#####\LOGO”. If there is no this directory, a new one should be built on U disk.</source>
        <translation>4、创建的文件保存在U盘的“#####\LOGO”目录下，没有此目录要新建此目录。</translation>
    </message>
    <message>
        <source>5.When finished the Custom Logo, please insert the U disk into the USB port on the Comm. Board of device. And import into the device through menu operations.</source>
        <translation>5、创建完成后把U盘插入设备的USB口，通过菜单操作导入到设备。</translation>
    </message>
    <message>
        <source>6.The format of U Disk must be FAT32.</source>
        <translation>6、U盘格式必须为FAT32格式。</translation>
    </message>
    <message>
        <source>BG Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>File (*BMP)</source>
        <translation>文件（*BMP）</translation>
    </message>
    <message>
        <source>Logo Make</source>
        <translation>创建Logo</translation>
    </message>
    <message>
        <source>Make Logo File Fail.</source>
        <translation>创建失败！</translation>
    </message>
    <message>
        <source>Make Logo File Success.</source>
        <translation>创建成功！</translation>
    </message>
    <message>
        <source>Notes: &quot;#####&quot; will be named, according to the name of equipment you use. For example: while the device is JURLA,&quot;#####” named as &quot;JURLA&quot;; while the device is GISKO,&quot;####&quot; named as “GISKO&quot;.</source>
        <translation>备注：“#####”需要根据设备型号转变。比如，当设备为JURLA时，“#####”为“JURLA”；当设备为GISKO时，“#####”为“GISKO”。</translation>
    </message>
    <message>
        <source>OpenFile</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Select Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>The File Do Not Exists.</source>
        <translation>文件不存在！</translation>
    </message>
    <message>
        <source>The Image Size Must Not Exceed 256 x128.</source>
        <translation>图片大小必须小于256×128。</translation>
    </message>
    <message>
        <source>Transparency ON/OFF</source>
        <translation>透明开关</translation>
    </message>
</context>
<context>
    <name>StillSetting</name>
    <message>
        <source>1.STILL&apos;s image format requirement: a 24 bits in BMP format and the resolution (total pixel size) of the image is not allowed be exceed 256X128.</source>
        <translation>1、台标的图片格式必须是BMP格式的24位位图，且图片大小不能超过128×128。</translation>
    </message>
    <message>
        <source>2.The background should be solid color, and the default is pure white.</source>
        <translation>2、图片背景必须为纯色，默认为白色。</translation>
    </message>
    <message>
        <source>3.The NO. of the generated file, which is from 1 to 50. The NO. must be generated in sequence, that means it is not allow to be interrupted.</source>
        <translation>3、创建的文件序号为1到50，必须按顺序，不能中断。</translation>
    </message>
    <message>
        <source>4.The generated file should be saved into the root directory of USB disk that named as “#####\STILL”. If there is no this directory, a new one should be built on U disk.</source>
        <translation>4、创建的文件保存在U盘的“#####\STILL”目录下，没有此目录要新建此目录。</translation>
    </message>
    <message>
        <source>5.When finished the Custom Logo, please insert the U disk into the USB port on the Comm. Board of device. And import into the device through menu operations.</source>
        <translation>5、创建完成后把U盘插入设备的USB口，通过菜单操作导入到设备。</translation>
    </message>
    <message>
        <source>6.The format of U Disk must be FAT32.</source>
        <translation>6、U盘格式必须为FAT32格式。</translation>
    </message>
    <message>
        <source>BG Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>File (*BMP)</source>
        <translation>文件（*BMP）</translation>
    </message>
    <message>
        <source>Make Still File Fail.</source>
        <translation>创建失败！</translation>
    </message>
    <message>
        <source>Make Still File Success.</source>
        <translation>创建成功！</translation>
    </message>
    <message>
        <source>Notes: &quot;#####&quot; will be named, according to the name of equipment you use. For example: while the device is JURLA,&quot;#####” named as &quot;JURLA&quot;; while the device is GISKO,&quot;####&quot; named as “GISKO&quot;.</source>
        <translation>备注：“#####”需要根据设备型号转变。比如，当设备为JURLA时，“#####”为“JURLA”；当设备为GISKO时，“#####”为“GISKO”。</translation>
    </message>
    <message>
        <source>OpenFile</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>STILL Make</source>
        <translation>创建台标</translation>
    </message>
    <message>
        <source>Select Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>The File Do Not Exists.</source>
        <translation>文件不存在！</translation>
    </message>
    <message>
        <source>The Image Size Must Not Exceed 128 x128.</source>
        <translation>图片大小必须小于128×128。</translation>
    </message>
    <message>
        <source>Transparency ON/OFF</source>
        <translation>透明开关</translation>
    </message>
</context>
<context>
    <name>MakeEffectForm</name>
    <message>
        <source>Effect Make</source>
        <translation>Mask创建</translation>
    </message>
    <message>
        <source>Effect Name</source>
        <translation>Mask名称</translation>
    </message>
    <message>
        <source>Effect Path</source>
        <translation>Mask路径</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please select a folder first!</source>
        <translation>请先选择文件夹！</translation>
    </message>
    <message>
        <source>Save File Path</source>
        <translation>保存路径</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>MakeLogoForm</name>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Logo Make</source>
        <translation>Logo创建</translation>
    </message>
    <message>
        <source>Logo Name</source>
        <translation>Logo名称</translation>
    </message>
    <message>
        <source>Logo Path</source>
        <translation>Logo路径</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please select a folder first!</source>
        <translation>请先选择文件夹！</translation>
    </message>
    <message>
        <source>Save File Path</source>
        <translation>保存路径</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>MakeStillForm</name>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please select a folder first!</source>
        <translation>请先选择文件夹！</translation>
    </message>
    <message>
        <source>Save File Path</source>
        <translation>保存路径</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Still Make</source>
        <translation>台标创建</translation>
    </message>
    <message>
        <source>Still Name</source>
        <translation>台标名称</translation>
    </message>
    <message>
        <source>Still Path</source>
        <translation>台标路径</translation>
    </message>
</context>
<context>
    <name>SupplierSetting</name>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Connect error!</source>
        <translation>通信连接错误！</translation>
    </message>
    <message>
        <source>LED Manufacturer 1</source>
        <translation>LED制造商1</translation>
    </message>
    <message>
        <source>LED Manufacturer 10</source>
        <translation>LED制造商10</translation>
    </message>
    <message>
        <source>LED Manufacturer 11</source>
        <translation>LED制造商11</translation>
    </message>
    <message>
        <source>LED Manufacturer 12</source>
        <translation>LED制造商12</translation>
    </message>
    <message>
        <source>LED Manufacturer 13</source>
        <translation>LED制造商13</translation>
    </message>
    <message>
        <source>LED Manufacturer 14</source>
        <translation>LED制造商14</translation>
    </message>
    <message>
        <source>LED Manufacturer 15</source>
        <translation>LED制造商15</translation>
    </message>
    <message>
        <source>LED Manufacturer 2</source>
        <translation>LED制造商2</translation>
    </message>
    <message>
        <source>LED Manufacturer 3</source>
        <translation>LED制造商3</translation>
    </message>
    <message>
        <source>LED Manufacturer 4</source>
        <translation>LED制造商4</translation>
    </message>
    <message>
        <source>LED Manufacturer 5</source>
        <translation>LED制造商5</translation>
    </message>
    <message>
        <source>LED Manufacturer 6</source>
        <translation>LED制造商6</translation>
    </message>
    <message>
        <source>LED Manufacturer 7</source>
        <translation>LED制造商7</translation>
    </message>
    <message>
        <source>LED Manufacturer 8</source>
        <translation>LED制造商8</translation>
    </message>
    <message>
        <source>LED Manufacturer 9</source>
        <translation>LED制造商9</translation>
    </message>
    <message>
        <source>LED Manufacturer: </source>
        <translation>LED制造商</translation>
    </message>
    <message>
        <source>LocalFile: </source>
        <translation>文件位置 </translation>
    </message>
    <message>
        <source>OpenFile</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Please complete the information!</source>
        <translation>请将信息填写完整！</translation>
    </message>
    <message>
        <source>Product Series 1</source>
        <translation>产品系列1</translation>
    </message>
    <message>
        <source>Product Series 10</source>
        <translation>产品系列10</translation>
    </message>
    <message>
        <source>Product Series 11</source>
        <translation>产品系列11</translation>
    </message>
    <message>
        <source>Product Series 12</source>
        <translation>产品系列12</translation>
    </message>
    <message>
        <source>Product Series 13</source>
        <translation>产品系列13</translation>
    </message>
    <message>
        <source>Product Series 14</source>
        <translation>产品系列14</translation>
    </message>
    <message>
        <source>Product Series 15</source>
        <translation>产品系列15</translation>
    </message>
    <message>
        <source>Product Series 16</source>
        <translation>产品系列16</translation>
    </message>
    <message>
        <source>Product Series 2</source>
        <translation>产品系列2</translation>
    </message>
    <message>
        <source>Product Series 3</source>
        <translation>产品系列3</translation>
    </message>
    <message>
        <source>Product Series 4</source>
        <translation>产品系列4</translation>
    </message>
    <message>
        <source>Product Series 5</source>
        <translation>产品系列5</translation>
    </message>
    <message>
        <source>Product Series 6</source>
        <translation>产品系列6</translation>
    </message>
    <message>
        <source>Product Series 7</source>
        <translation>产品系列7</translation>
    </message>
    <message>
        <source>Product Series 8</source>
        <translation>产品系列8</translation>
    </message>
    <message>
        <source>Product Series 9</source>
        <translation>产品系列9</translation>
    </message>
    <message>
        <source>Product Series: </source>
        <translation>产品系列</translation>
    </message>
    <message>
        <source>Product Specification: </source>
        <translation>产品规格</translation>
    </message>
    <message>
        <source>Serial port type error!</source>
        <translation>串口通信类型错误！</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Set LED Manufacturer File...</source>
        <translation>设置LED制造商信息...</translation>
    </message>
</context>
<context>
    <name>UpdateH264</name>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>DeviceAddr: </source>
        <translation>设备IP</translation>
    </message>
    <message>
        <source>LocalFile: </source>
        <translation>本地文件</translation>
    </message>
    <message>
        <source>OpenFile</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Progress: </source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>重启失败！</translation>
    </message>
    <message>
        <source>RemoteFile: </source>
        <translation>远端文件</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Upgrade completed, please restart the device!</source>
        <translation>升级完成，请重启设备！</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>升级失败！</translation>
    </message>
    <message>
        <source>failed!</source>
        <translation>失败！</translation>
    </message>
</context>
<context>
    <name>UiprocTaskDeal_UpdateTool_Desktop</name>
    <message>
        <source>COM Fail</source>
        <translation>通信失败</translation>
    </message>
    <message>
        <source>Cmd(%1) Timeout!</source>
        <translation>命令(%1)超时！</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>NS Skip</source>
        <translation>无模块跳过</translation>
    </message>
    <message>
        <source>Recv Cmd(%1) Ok!</source>
        <translation>接受命令(%1)成功！</translation>
    </message>
    <message>
        <source>Recv Goto Bootloader Cmd(%1)Ok!</source>
        <translation>接收Goto Bootloader命令(%1)成功！</translation>
    </message>
    <message>
        <source>Recv Read %1 BlockSize Cmd(%2) Ok!</source>
        <translation>接收%1块大小%2成功！</translation>
    </message>
    <message>
        <source>Recv Read %1 Version Cmd(%2) Ok!</source>
        <translation>接收%1版本信息%2成功！</translation>
    </message>
    <message>
        <source>Recv Write Data Cmd(%1) Ok!</source>
        <translation>接收写入数据命令(%1)成功！</translation>
    </message>
    <message>
        <source>Send Cmd(%1) Ok!</source>
        <translation>发送命令(%1)成功！</translation>
    </message>
    <message>
        <source>Send Goto Bootloader Cmd(%1)Ok!</source>
        <translation>发送Goto Bootloader命令(%1)成功！</translation>
    </message>
    <message>
        <source>Send Read %1 BlockSize Cmd(%2) Ok!</source>
        <translation>读取%1块大小%2成功！</translation>
    </message>
    <message>
        <source>Send Read %1 Version Cmd(%2) Ok!</source>
        <translation>读取%1版本信息%2成功！</translation>
    </message>
    <message>
        <source>Send Write Data Cmd(%1) Ok!</source>
        <translation>发送写入数据命令(%1)成功！</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Termination</source>
        <translation>终止</translation>
    </message>
    <message>
        <source>TimeOut</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Update </source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update State is </source>
        <translation>升级状态：</translation>
    </message>
    <message>
        <source>Update The Task (%1,Id=%2) %3.</source>
        <translation>更新任务(%1,Id=%2)%3</translation>
    </message>
    <message>
        <source>HALVOJUVRAPROVIN</source>
        <translation>Bosheran</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>请等待！</translation>
    </message>
</context>
<context>
    <name>Uiproc_OSDSet_Desktop</name>
    <message>
        <source>Apply Done.</source>
        <translation>应用完成！</translation>
    </message>
    <message>
        <source>Clear OSD Success.</source>
        <translation>OSD清除成功！</translation>
    </message>
    <message>
        <source>Save OSD Fail.</source>
        <translation>OSD保存失败！</translation>
    </message>
    <message>
        <source>Save OSD Success.</source>
        <translation>OSD保存成功！</translation>
    </message>
    <message>
        <source>The previous apply is still running.</source>
        <translation>上一次应用仍在进行中。</translation>
    </message>
    <message>
        <source>The OSD is too large.</source>
        <translation>OSD过大。</translation>
    </message>
</context>
<context>
    <name>Uiproc_Supplierset_Desktop</name>
    <message>
        <source>Set success!</source>
        <translation>设置成功！</translation>
    </message>
    <message>
        <source>Open supplier file failed!</source>
        <translation>打开供应商文件失败！</translation>
    </message>
    <message>
        <source>A supplier file is still being sent.</source>
        <translation>供应商文件仍在发送中。</translation>
    </message>
</context>
<context>
    <name>uiprocbasefunction_updatetool_desktop</name>
    <message>
        <source>Get update file fail!</source>
        <translation>获取更新文件失败！</translation>
    </message>
    <message>
        <source>Get guid info fail!</source>
        <translation>获取GUID信息失败！</translation>
    </message>
</context>
<context>
    <name>BrenvoAutoUpdateControl</name>
    <message>
        <source>HALVOJUVRAPROVIN</source>
        <translation>Bosheran</translation>
    </message>
</context>
<context>
    <name>biz_CMDSWork</name>
    <message>
        <source>HALVOJUVRAPROVIN</source>
        <translation>Bosheran</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>main</name>
    <message>
        <source>Connect State:</source>
        <translation>Connection Status:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Device Type:</translation>
    </message>
    <message>
        <source>SN:</source>
        <translation>SN:</translation>
    </message>
    <message>
        <source>Whether close the software!</source>
        <translation>Do you want to log out?</translation>
    </message>
</context>
<context>
    <name>UpdateProBasicFunction</name>
    <message>
        <source>built-in firmware file is missing, this device cannot be upgraded!</source>
        <translation>built-in firmware file is missing, this device cannot be upgraded!</translation>
    </message>
    <message>
        <source>The update file has changed since it was chosen, please check the list before upgrading!</source>
        <translation>The update file has changed since it was chosen, please check the list before upgrading!</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Connection Settings</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Toolbox</source>
        <translation>Toolbox</translation>
    </message>
    <message>
        <source>ToolBox</source>
        <translation>Toolbox</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Helps</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>New File</translation>
    </message>
    <message>
        <source>New Bin File</source>
        <translation>New Bin File</translation>
    </message>
    <message>
        <source>Choose File</source>
        <translation>Choose File</translation>
    </message>
    <message>
        <source>OpenFile</source>
        <translation>Choose File</translation>
    </message>
    <message>
        <source>SaveFile</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>NewVer</source>
        <translation>New Version</translation>
    </message>
    <message>
        <source>OldVer</source>
        <translation>Old Version</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Stopping...</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Save Log</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Delete Log</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>DONE!</translation>
    </message>
    <message>
        <source>FAIL</source>
        <translation>Failed!</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>SKIP</translation>
    </message>
    <message>
        <source>COM Fail</source>
        <translation>Failed!</translation>
    </message>
    <message>
        <source>Termination</source>
        <translation>Stop ALL</translation>
    </message>
    <message>
        <source>NS Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Connect error!</source>
        <translation>An error has occurred in connection!</translation>
    </message>
    <message>
        <source>Whether to upgrade the firmware?</source>
        <translation>Do you want to upgrade the firmware?</translation>
    </message>
    <message>
        <source>Stop upgrading the firmware?</source>
        <translation>Stop upgrading the firmware?</translation>
    </message>
    <message>
        <source>Immediately stop upgrading the firmware</source>
        <translation>Stop upgrading the firmware immediately?</translation>
    </message>
    <message>
        <source>You have not select any items!</source>
        <translation>You have not selected any item!</translation>
    </message>
    <message>
        <source>Update new version done!</source>
        <translation>New Version Upgraded!</translation>
    </message>
    <message>
        <source>Have a new version released, is it updated?</source>
        <translation>New version is available. Do you want to upgrade?</translation>
    </message>
    <message>
        <source>Have new Bin file, whether to download?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download completed!</source>
        <translation>Downloaded!</translation>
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
        <translation>Serial Comm</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>COM Port</translation>
    </message>
    <message>
        <source>BIT Port</source>
        <translation>Baud Rate</translation>
    </message>
    <message>
        <source>Net Port</source>
        <translation>Net Comm</translation>
    </message>
    <message>
        <source>IP Set</source>
        <translation>IP Settings</translation>
    </message>
    <message>
        <source>USB Port</source>
        <translation>USB Comm</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Set serial port success!</source>
        <translation>Serial port set!</translation>
    </message>
    <message>
        <source>Set serial port fail!</source>
        <translation>Failed to set serial port!</translation>
    </message>
    <message>
        <source>Set ip address success!</source>
        <translation>IP address set!</translation>
    </message>
    <message>
        <source>Set ip address fail!</source>
        <translation>Failed to set IP address!</translation>
    </message>
    <message>
        <source>Set USB success!</source>
        <translation>USB set!</translation>
    </message>
    <message>
        <source>Set USB fail!</source>
        <translation>Failed to set USB!</translation>
    </message>
</context>
<context>
    <name>AbstractWindowStyle</name>
    <message>
        <source>OK</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cmd data send TimeOut.</source>
        <translation>Data Send Timeout</translation>
    </message>
</context>
<context>
    <name>FlatMessageBox</name>
    <message>
        <source>OK</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cmd data send TimeOut.</source>
        <translation>Data Send Timeout!</translation>
    </message>
</context>
<context>
    <name>FlatLoadFileProgress</name>
    <message>
        <source>System update, please wait......</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>Helps</name>
    <message>
        <source>Software Profile</source>
        <translation>Software Profile</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Pkg file cann&apos;t support network communication mode to upgrade</source>
        <translation>Upgrade by network communication is not available for pkg file.</translation>
    </message>
</context>
<context>
    <name>NewBinFile</name>
    <message>
        <source>Bin file path</source>
        <translation>Bin File Path</translation>
    </message>
</context>
<context>
    <name>OtherToolSetting</name>
    <message>
        <source>Effect Change</source>
        <translation>Custom Mask</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Custom Logo</translation>
    </message>
    <message>
        <source>OSD Set</source>
        <translation>Custom OSD</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>Custom Still</translation>
    </message>
</context>
<context>
    <name>OsdSetting</name>
    <message>
        <source>Alignment</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>BG Color</source>
        <translation>Background Color</translation>
    </message>
    <message>
        <source>BackGround Color</source>
        <translation>Background Color</translation>
    </message>
    <message>
        <source>BackGround Transparency ON/OFF</source>
        <translation>Background Transparency ON/OFF</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Clear OSD</source>
        <translation>Delete OSD</translation>
    </message>
    <message>
        <source>Clear OSD...</source>
        <translation>Delete OSD</translation>
    </message>
    <message>
        <source>Connect error!</source>
        <translation>An error has occurred in connection!</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Font Color</translation>
    </message>
    <message>
        <source>Font Set</source>
        <translation>Font Settings</translation>
    </message>
    <message>
        <source>Font Transparency ON/OFF</source>
        <translation>Font Transparency ON/OFF</translation>
    </message>
    <message>
        <source>Font Type</source>
        <translation>Font Type</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Import Input Info</source>
        <translation>Import Text</translation>
    </message>
    <message>
        <source>Input Info</source>
        <translation>Text Entry</translation>
    </message>
    <message>
        <source>It is Oerating,please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Left Roll</source>
        <translation>Scroll Left</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Line 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>Line 2</translation>
    </message>
    <message>
        <source>Make OSD File Fail.</source>
        <translation>Failed!</translation>
    </message>
    <message>
        <source>Make OSD File Success.</source>
        <translation>Created!</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Not Roll</source>
        <translation>Still</translation>
    </message>
    <message>
        <source>OSD ON/OFF</source>
        <translation>OSD ON/OFF</translation>
    </message>
    <message>
        <source>OSD Title</source>
        <translation>OSD Subtitle</translation>
    </message>
    <message>
        <source>OpenFile</source>
        <translation>Choose File</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Right Roll</source>
        <translation>Scroll Right</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Scroll</translation>
    </message>
    <message>
        <source>Roll Speed</source>
        <translation>Scrolling Speed</translation>
    </message>
    <message>
        <source>Save Input Info</source>
        <translation>Save Text</translation>
    </message>
    <message>
        <source>Save OSD...</source>
        <translation>Save OSD</translation>
    </message>
    <message>
        <source>Save To Computer</source>
        <translation>Save To Computer</translation>
    </message>
    <message>
        <source>Save To Device</source>
        <translation>Save To Device</translation>
    </message>
    <message>
        <source>SaveFile</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Strike Out</source>
        <translation>Strikeout</translation>
    </message>
    <message>
        <source>Under Line</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
</context>
<context>
    <name>MakeOSDForm</name>
    <message>
        <source>1.The generated file number is 0 to 199, according to the order generated, cannot be interrupted in the middle.</source>
        <translation>1. The file should be named as 0-199 in order. Disruption of order is not permitted.</translation>
    </message>
    <message>
        <source>2.The generated files stored in the U disk #####\OSD, the directory, not the directory to create this directory.</source>
        <translation>2. The file should be saved in the folder called &quot;#####\OSD&quot;. Create a folder if no such folder is found. </translation>
    </message>
    <message>
        <source>3.After completed the USB port of U disk inserted into the device, through the menu operating the import equipment.</source>
        <translation>3. After completion, insert the U Disk into the USB port at the Comm area. Import the file with the guidance of menu.</translation>
    </message>
    <message>
        <source>4.The format of U Disk must be FAT32.</source>
        <translation>4.The format of U Disk must be FAT32.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>File No.</translation>
    </message>
    <message>
        <source>Note: &quot;#####&quot; need to change according to the type of equipment, such as when the equipment is JURLA &quot;#####&quot; is &quot;JURLA&quot;,&quot;GISKO&quot; again when the equipment for GISKO.</source>
        <translation>Note: &quot;#####&quot; varies by different devices. For example, if the device is JURLA, it should be named as &quot;JURLA&quot;; If the device is GISKO, it should be &quot;GISKO&quot;. </translation>
    </message>
    <message>
        <source>OSD Make</source>
        <translation>Custom OSD</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Osd Path</source>
        <translation>File Path</translation>
    </message>
    <message>
        <source>Save File Path</source>
        <translation>Save to</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
</context>
<context>
    <name>SaveOSD2Device</name>
    <message>
        <source>OSD Index</source>
        <translation>File No.</translation>
    </message>
    <message>
        <source>OSD Save to Device</source>
        <translation>Save to Device</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>ClearOSDSetting</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Clear OSD</source>
        <translation>Delete OSD</translation>
    </message>
    <message>
        <source>OSD Index</source>
        <translation>File No.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>EffectSetting</name>
    <message>
        <source>1.Special graphic image format is 24 bits BMP format bitmap,photo size cannot be more than the output resolution.</source>
        <translation>1. The picture format must be 24-bit BMP, and the size should not be larger than the output resolution. </translation>
    </message>
    <message>
        <source>2.The background should be solid color, and the default is pure white.</source>
        <translation>2. The picture background should be solid-colored. It&apos;s white by default.</translation>
    </message>
    <message>
        <source>3.There can be only one graphics, does not support multiple graphics, graphical location in the upper left corner,the best location convenient later stage.</source>
        <translation>3. There should be only one mask on each picture. It&apos;s advisable to put the mask at the top left corner for position adjustment.</translation>
    </message>
    <message>
        <source>4.The NO. of the generated file, which is from 14 to 50. The NO. must be generated in sequence, that means it is not allow to be interrupted.</source>
        <translation>4. The file should be named as 14-50 in order. Disruption of order is not permitted.</translation>
    </message>
    <message>
        <source>5.The generated file should be saved into the root directory of USB disk that named as “#####\EFFECT”. If there is no this directory, a new one should be built on U disk.</source>
        <translation>5. The file should be saved in the folder called &quot;#####\EFFECT&quot;. Create a folder if no such folder is found. </translation>
    </message>
    <message>
        <source>6.When finished the Custom Logo, please insert the U disk into the USB port on the Comm. Board of device. And import into the device through menu operations.</source>
        <translation>6. After completion, insert the U Disk into the USB port at the Comm area. Import the file with the guidance of menu.</translation>
    </message>
    <message>
        <source>7.The format of U Disk must be FAT32.</source>
        <translation>7. The format of U Disk must be FAT32.</translation>
    </message>
    <message>
        <source>BG Color</source>
        <translation>Background Color</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>Effect Make</source>
        <translation>Create a Mask</translation>
    </message>
    <message>
        <source>File (*BMP)</source>
        <translation>File (*BMP)</translation>
    </message>
    <message>
        <source>Make Effect File Fail.</source>
        <translation>Failed!</translation>
    </message>
    <message>
        <source>Make Effect File Success.</source>
        <translation>Created!</translation>
    </message>
    <message>
        <source>Notes: &quot;#####&quot; will be named, according to the name of equipment you use. For example: while the device is JURLA,&quot;#####” named as &quot;JURLA&quot;; while the device is GISKO,&quot;####&quot; named as “GISKO&quot;.</source>
        <translation>Note: &quot;#####&quot; varies by different devices. For example, if the device is JURLA, it should be named as &quot;JURLA&quot;; If the device is GISKO, it should be &quot;GISKO&quot;. </translation>
    </message>
    <message>
        <source>OpenFile</source>
        <translation>Choose File</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>Select Background Color</source>
        <translation>Background Color</translation>
    </message>
    <message>
        <source>The File Do Not Exists.</source>
        <translation>The file does not exist!</translation>
    </message>
</context>
<context>
    <name>LogoSetting</name>
    <message>
        <source>1.LOGO&apos;s image format requirement: a 24 bits in BMP format and the resolution (total pixel size) of the image is not allowed be exceed 256X128.</source>
        <translation>1. The picture format must be 24-bit BMP, and the size should not be larger than 256×128.</translation>
    </message>
    <message>
        <source>2.The background should be solid color, and the default is pure white.</source>
        <translation>2. The picture background should be solid-colored. It&apos;s white by default.</translation>
    </message>
    <message>
        <source>3.The NO. of the generated file, which is from 1 to 50. The NO. must be generated in sequence, that means it is not allow to be interrupted.</source>
        <translation>3. The file should be named as 1-50 in order. Disruption of order is not permitted.</translation>
    </message>
    <message>
        <source>4.The generated file should be saved into the root directory of USB disk that named as “#####\LOGO”. If there is no this directory, a new one should be built on U disk.</source>
        <translation>4. The file should be saved in the folder called &quot;#####\LOGO&quot;. Create a folder if no such folder is found. </translation>
    </message>
    <message>
        <source>5.When finished the Custom Logo, please insert the U disk into the USB port on the Comm. Board of device. And import into the device through menu operations.</source>
        <translation>5. After completion, insert the U Disk into the USB port at the Comm area. Import the file with the guidance of menu.</translation>
    </message>
    <message>
        <source>6.The format of U Disk must be FAT32.</source>
        <translation>6.The format of U Disk must be FAT32.</translation>
    </message>
    <message>
        <source>BG Color</source>
        <translation>Background Color</translation>
    </message>
    <message>
        <source>File (*BMP)</source>
        <translation>File (*BMP)</translation>
    </message>
    <message>
        <source>Logo Make</source>
        <translation>Create a Logo</translation>
    </message>
    <message>
        <source>Make Logo File Fail.</source>
        <translation>Failed!</translation>
    </message>
    <message>
        <source>Make Logo File Success.</source>
        <translation>Created!</translation>
    </message>
    <message>
        <source>Notes: &quot;#####&quot; will be named, according to the name of equipment you use. For example: while the device is JURLA,&quot;#####” named as &quot;JURLA&quot;; while the device is GISKO,&quot;####&quot; named as “GISKO&quot;.</source>
        <translation>Note: &quot;#####&quot; varies by different devices. For example, if the device is JURLA, it should be named as &quot;JURLA&quot;; If the device is GISKO, it should be &quot;GISKO&quot;. </translation>
    </message>
    <message>
        <source>OpenFile</source>
        <translation>Choose File</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>Select Background Color</source>
        <translation>Background Color</translation>
    </message>
    <message>
        <source>The File Do Not Exists.</source>
        <translation>The file does not exist!</translation>
    </message>
    <message>
        <source>The Image Size Must Not Exceed 256 x128.</source>
        <translation>The picture size should not be larger than 256×128.</translation>
    </message>
    <message>
        <source>Transparency ON/OFF</source>
        <translation>Transparency ON/OFF</translation>
    </message>
</context>
<context>
    <name>StillSetting</name>
    <message>
        <source>1.STILL&apos;s image format requirement: a 24 bits in BMP format and the resolution (total pixel size) of the image is not allowed be exceed 256X128.</source>
        <translation>1. The picture format must be 24-bit BMP, and the size should not be larger than  128×128.</translation>
    </message>
    <message>
        <source>2.The background should be solid color, and the default is pure white.</source>
        <translation>2. The picture background should be solid-colored. It&apos;s white by default.</translation>
    </message>
    <message>
        <source>3.The NO. of the generated file, which is from 1 to 50. The NO. must be generated in sequence, that means it is not allow to be interrupted.</source>
        <translation>3. The file should be named as 1-50 in order. Disruption of order is not permitted.</translation>
    </message>
    <message>
        <source>4.The generated file should be saved into the root directory of USB disk that named as “#####\STILL”. If there is no this directory, a new one should be built on U disk.</source>
        <translation>4. The file should be saved in the folder called &quot;#####\STILL&quot;. Create a folder if no such folder is found.</translation>
    </message>
    <message>
        <source>5.When finished the Custom Logo, please insert the U disk into the USB port on the Comm. Board of device. And import into the device through menu operations.</source>
        <translation>5. After completion, insert the U Disk into the USB port at the Comm area. Import the file with the guidance of menu.</translation>
    </message>
    <message>
        <source>6.The format of U Disk must be FAT32.</source>
        <translation>6.The format of U Disk must be FAT32.</translation>
    </message>
    <message>
        <source>BG Color</source>
        <translation>Background Color</translation>
    </message>
    <message>
        <source>File (*BMP)</source>
        <translation>File (*BMP)</translation>
    </message>
    <message>
        <source>Make Still File Fail.</source>
        <translation>Failed!</translation>
    </message>
    <message>
        <source>Make Still File Success.</source>
        <translation>Created!</translation>
    </message>
    <message>
        <source>Notes: &quot;#####&quot; will be named, according to the name of equipment you use. For example: while the device is JURLA,&quot;#####” named as &quot;JURLA&quot;; while the device is GISKO,&quot;####&quot; named as “GISKO&quot;.</source>
        <translation>Note: &quot;#####&quot; varies by different devices. For example, if the device is JURLA, it should be named as &quot;JURLA&quot;; If the device is GISKO, it should be &quot;GISKO&quot;.</translation>
    </message>
    <message>
        <source>OpenFile</source>
        <translation>Choose File</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>STILL Make</source>
        <translation>Create a Still</translation>
    </message>
    <message>
        <source>Select Background Color</source>
        <translation>Background Color</translation>
    </message>
    <message>
        <source>The File Do Not Exists.</source>
        <translation>The file does not exist!</translation>
    </message>
    <message>
        <source>The Image Size Must Not Exceed 128 x128.</source>
        <translation>The picture size should not be larger than 128×128.</translation>
    </message>
    <message>
        <source>Transparency ON/OFF</source>
        <translation>Transparency ON/OFF</translation>
    </message>
</context>
<context>
    <name>MakeEffectForm</name>
    <message>
        <source>Effect Make</source>
        <translation>Custom Mask</translation>
    </message>
    <message>
        <source>Effect Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Effect Path</source>
        <translation>File Path</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>File No.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Save File Path</source>
        <translation>Save to</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
</context>
<context>
    <name>MakeLogoForm</name>
    <message>
        <source>Index</source>
        <translation>File No.</translation>
    </message>
    <message>
        <source>Logo Make</source>
        <translation>Custom Logo</translation>
    </message>
    <message>
        <source>Logo Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Logo Path</source>
        <translation>File Path</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Save File Path</source>
        <translation>Save to</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
</context>
<context>
    <name>MakeStillForm</name>
    <message>
        <source>Index</source>
        <translation>File No.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Save File Path</source>
        <translation>Save to</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Still Make</source>
        <translation>Custom Still</translation>
    </message>
    <message>
        <source>Still Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Still Path</source>
        <translation>File Path</translation>
    </message>
</context>
<context>
    <name>SupplierSetting</name>
    <message>
        <source>Connect error!</source>
        <translation>An error has occurred in connection!</translation>
    </message>
    <message>
        <source>OpenFile</source>
        <translation>Choose File</translation>
    </message>
</context>
<context>
    <name>UpdateH264</name>
    <message>
        <source>OpenFile</source>
        <translation>Choose File</translation>
    </message>
</context>
<context>
    <name>UiprocTaskDeal_UpdateTool_Desktop</name>
    <message>
        <source>COM Fail</source>
        <translation>Failed!</translation>
    </message>
    <message>
        <source>Cmd(%1) Timeout!</source>
        <translation>CMD Send Timeout!</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>NS Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Recv Cmd(%1) Ok!</source>
        <translation>CMD received!</translation>
    </message>
    <message>
        <source>Recv Goto Bootloader Cmd(%1)Ok!</source>
        <translation>Goto Bootloader CMD Received!</translation>
    </message>
    <message>
        <source>Recv Read %1 BlockSize Cmd(%2) Ok!</source>
        <translation>Block Size CMD Received!</translation>
    </message>
    <message>
        <source>Recv Read %1 Version Cmd(%2) Ok!</source>
        <translation>Version Info Received!</translation>
    </message>
    <message>
        <source>Recv Write Data Cmd(%1) Ok!</source>
        <translation>Read-in Data CMD Received!</translation>
    </message>
    <message>
        <source>Send Cmd(%1) Ok!</source>
        <translation>CMD Sent!</translation>
    </message>
    <message>
        <source>Send Goto Bootloader Cmd(%1)Ok!</source>
        <translation>Goto Bootloader CMD Sent!</translation>
    </message>
    <message>
        <source>Send Read %1 BlockSize Cmd(%2) Ok!</source>
        <translation>Block Size CMD Sent!</translation>
    </message>
    <message>
        <source>Send Read %1 Version Cmd(%2) Ok!</source>
        <translation>Version Info Read!</translation>
    </message>
    <message>
        <source>Send Write Data Cmd(%1) Ok!</source>
        <translation>Read-in Data CMD Sent!</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Upgraded!</translation>
    </message>
    <message>
        <source>Termination</source>
        <translation>Stop ALL</translation>
    </message>
    <message>
        <source>TimeOut</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Update </source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Update State is </source>
        <translation>Upgrade Status</translation>
    </message>
    <message>
        <source>Update The Task (%1,Id=%2) %3.</source>
        <translation>Upgrading...</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>Uiproc_OSDSet_Desktop</name>
    <message>
        <source>Apply Done.</source>
        <translation>Applied!</translation>
    </message>
    <message>
        <source>Clear OSD Success.</source>
        <translation>OSD Deleted!</translation>
    </message>
    <message>
        <source>Save OSD Fail.</source>
        <translation>Failed to save OSD!</translation>
    </message>
    <message>
        <source>Save OSD Success.</source>
        <translation>OSD Saved!</translation>
    </message>
    <message>
        <source>The previous apply is still running.</source>
        <translation>The previous apply is still running.</translation>
    </message>
    <message>
        <source>The OSD is too large.</source>
        <translation>The OSD is too large.</translation>
    </message>
</context>
<context>
    <name>Uiproc_Supplierset_Desktop</name>
    <message>
        <source>Open supplier file failed!</source>
        <translation>Open supplier file failed!</translation>
    </message>
    <message>
        <source>A supplier file is still being sent.</source>
        <translation>A supplier file is still being sent.</translation>
    </message>
</context>
<context>
    <name>uiprocbasefunction_updatetool_desktop</name>
    <message>
        <source>Get update file fail!</source>
        <translation>Failed to obtain update file!</translation>
    </message>
    <message>
        <source>Get guid info fail!</source>
        <translation>Failed to obtain GUID info!</translation>
    </message>
</context>
</TS>

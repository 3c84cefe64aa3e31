<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Panel</name>
    <message>
        <source>（Current Mode：%1 ）</source>
        <translation>(Current preset: %1)</translation>
    </message>
    <message>
        <source>Device Disconnect</source>
        <translation>Device disconnected</translation>
    </message>
    <message>
        <source>Connect Failure!</source>
        <translation>Connection failed!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Equipment search...</source>
        <translation>Searching for the device…</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>Device is Connected</source>
        <translation>Device connected</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Save OK!</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>Linking...</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>Uploading…</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Link lost</translation>
    </message>
    <message>
        <source>Device Disconnect!</source>
        <translation>Device disconnected!</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Saving…</translation>
    </message>
    <message>
        <source>no answer in 1 s</source>
        <translation>no answer within 1 s</translation>
    </message>
    <message>
        <source>the device stopped answering during the transfer</source>
        <translation>the device stopped answering during the transfer</translation>
    </message>
    <message>
        <source>the system lists no serial port; to try the panel without a device, start it with --demo</source>
        <translation>the system lists no serial port; to try the panel without a device, start it with --demo</translation>
    </message>
    <message>
        <source>no port name given</source>
        <translation>no port name given</translation>
    </message>
    <message>
        <source>the device file %1 does not exist</source>
        <translation>the device file %1 does not exist</translation>
    </message>
    <message>
        <source>no access for this user: add yourself to the group %1, then log in again</source>
        <translation>no access for this user: add yourself to the group %1, then log in again</translation>
    </message>
    <message>
        <source>no access for this user: %1 needs read and write permission</source>
        <translation>no access for this user: %1 needs read and write permission</translation>
    </message>
    <message>
        <source>%1 is not a serial device</source>
        <translation>%1 is not a serial device</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>in use by another program</translation>
    </message>
    <message>
        <source>The data could not be written to the serial port.</source>
        <translation>The data could not be written to the serial port.</translation>
    </message>
    <message>
        <source>Only the digits 0 to 9 can be sent.</source>
        <translation>Only the digits 0 to 9 can be sent.</translation>
    </message>
    <message>
        <source>%1 change</source>
        <translation>%1 change</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 changes</translation>
    </message>
    <message>
        <source>All changes on the device</source>
        <translation>All changes on the device</translation>
    </message>
    <message>
        <source>Sending %1…</source>
        <translation>Sending %1…</translation>
    </message>
    <message>
        <source>%1 not on the device</source>
        <translation>%1 not on the device</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Device Staus</source>
        <translation>Device status</translation>
    </message>
    <message>
        <source>Please wait a moment, may take a few seconds！</source>
        <translation>Please wait, this may take a few seconds.</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>文件格式错误!</source>
        <translation>Wrong file format!</translation>
    </message>
    <message>
        <source>数据文件损坏!</source>
        <translation>Data file damaged!</translation>
    </message>
    <message>
        <source>Besell 24dB</source>
        <translation>Bessel 24 dB/oct</translation>
    </message>
    <message>
        <source>Butterworth 24dB</source>
        <translation>Butterworth 24 dB/oct</translation>
    </message>
    <message>
        <source>Link Riley 24dB</source>
        <translation>Linkwitz-Riley 24 dB/oct</translation>
    </message>
    <message>
        <source>USER 12dB</source>
        <translation>User 12 dB/oct</translation>
    </message>
    <message>
        <source>USER 24dB</source>
        <translation>User 24 dB/oct</translation>
    </message>
    <message>
        <source>Music Port：</source>
        <translation>Music input:</translation>
    </message>
    <message>
        <source>MIC(Group choose)：</source>
        <translation>MIC group:</translation>
    </message>
    <message>
        <source>MIC A group</source>
        <translation>MIC group A</translation>
    </message>
    <message>
        <source>MIC B group</source>
        <translation>MIC group B</translation>
    </message>
    <message>
        <source>MIC FBE：</source>
        <translation>MIC FBE:</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>MIC Echo Level：</source>
        <translation>MIC echo level:</translation>
    </message>
    <message>
        <source>Echo HPF：</source>
        <translation>Echo HPF:</translation>
    </message>
    <message>
        <source>Echo LPF：</source>
        <translation>Echo LPF:</translation>
    </message>
    <message>
        <source>MIC Reverb Level：</source>
        <translation>MIC reverb level:</translation>
    </message>
    <message>
        <source>Reverb HPF：</source>
        <translation>Reverb HPF:</translation>
    </message>
    <message>
        <source>Reverb LPF：</source>
        <translation>Reverb LPF:</translation>
    </message>
    <message>
        <source>Music Level：</source>
        <translation>Music level:</translation>
    </message>
    <message>
        <source>MIC Level：</source>
        <translation>MIC level:</translation>
    </message>
    <message>
        <source>Echo Level：</source>
        <translation>Echo level:</translation>
    </message>
    <message>
        <source>Reverb Level：</source>
        <translation>Reverb level:</translation>
    </message>
    <message>
        <source>Atk x</source>
        <translation>Atk x</translation>
    </message>
    <message>
        <source>L CH Mute</source>
        <translation>Mute L</translation>
    </message>
    <message>
        <source>R CH Mute</source>
        <translation>Mute R</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Filter Slope：</source>
        <translation>Filter slope:</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>MIC</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Music Start：</source>
        <translation>Music start:</translation>
    </message>
    <message>
        <source>MIC Start：</source>
        <translation>MIC start:</translation>
    </message>
    <message>
        <source>Effect Start：</source>
        <translation>Effect start:</translation>
    </message>
    <message>
        <source>Music Limit：</source>
        <translation>Music limit:</translation>
    </message>
    <message>
        <source>MIC Limit：</source>
        <translation>MIC limit:</translation>
    </message>
    <message>
        <source>Effect Limit：</source>
        <translation>Effect limit:</translation>
    </message>
    <message>
        <source>Choose：User/Administrators Mode</source>
        <translation>Mode: user or administrator</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Administrators</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Auto Key Lock</source>
        <translation>Automatic key lock</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sing</source>
        <translation>Sing</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>EQ Reset</source>
        <translation>EQ reset</translation>
    </message>
    <message>
        <source>EQ pass</source>
        <translation>EQ bypass</translation>
    </message>
    <message>
        <source>Main output</source>
        <translation>Main output</translation>
    </message>
    <message>
        <source>Center output</source>
        <translation>Center output</translation>
    </message>
    <message>
        <source>SUB output</source>
        <translation>SUB output</translation>
    </message>
    <message>
        <source>SUR  output</source>
        <translation>SUR output</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>10 band EQ</source>
        <translation>10-band EQ</translation>
    </message>
    <message>
        <source>15 band EQ</source>
        <translation>15-band EQ</translation>
    </message>
    <message>
        <source>3 band EQ</source>
        <translation>3-band EQ</translation>
    </message>
    <message>
        <source>5 band EQ</source>
        <translation>5-band EQ</translation>
    </message>
    <message>
        <source>3 Band EQ</source>
        <translation>3-band EQ</translation>
    </message>
    <message>
        <source>Modeify System Password</source>
        <translation>Change system password</translation>
    </message>
    <message>
        <source>System password changed.</source>
        <translation>System password changed.</translation>
    </message>
    <message>
        <source>Modify Auto Key Lock Passowrd</source>
        <translation>Change key lock password</translation>
    </message>
    <message>
        <source>Key lock password changed.</source>
        <translation>Key lock password changed.</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Q值</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>调节当前EQ段：</source>
        <translation>Current EQ band: </translation>
    </message>
    <message>
        <source>EQ PASS</source>
        <translation>EQ BYPASS</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Redo (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Import or export filters</source>
        <translation>Import or export filters</translation>
    </message>
    <message>
        <source>Import filters… / Export filters… (REW filter text) for the channel on show</source>
        <translation>Import filters… / Export filters… (REW filter text) for the channel on show</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>*prompt*</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>File already exists, overwrite it?</source>
        <translation>The file already exists. Overwrite it?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Load Mode：%1 ?</source>
        <translation>Load mode file %1?</translation>
    </message>
    <message>
        <source>Password not changed: a password holds only the digits 0 to 9.</source>
        <translation>Password not changed: a password holds only the digits 0 to 9.</translation>
    </message>
    <message>
        <source>Password not changed: it could not be sent to the device.</source>
        <translation>Password not changed: it could not be sent to the device.</translation>
    </message>
    <message>
        <source>Password different!</source>
        <translation>The passwords differ!</translation>
    </message>
    <message>
        <source>Password error</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>Unlock Success</source>
        <translation>Unlocked</translation>
    </message>
    <message>
        <source>User mode can not save operation!</source>
        <translation>In user mode nothing can be saved!</translation>
    </message>
    <message>
        <source>The device is not connected or busy: nothing was saved.</source>
        <translation>The device is not connected or busy: nothing was saved.</translation>
    </message>
    <message>
        <source>Old Password：</source>
        <translation>Old password:</translation>
    </message>
    <message>
        <source>New Password：</source>
        <translation>New password:</translation>
    </message>
    <message>
        <source>New Password Again：</source>
        <translation>Repeat new password:</translation>
    </message>
    <message>
        <source>System Password：</source>
        <translation>System password:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Equipment Mode Management</source>
        <translation>Device presets</translation>
    </message>
    <message>
        <source>Mode Name：</source>
        <translation>Preset name:</translation>
    </message>
    <message>
        <source>Call Equipment Mode</source>
        <translation>Recall preset</translation>
    </message>
    <message>
        <source>Save Equipment Mode</source>
        <translation>Save preset</translation>
    </message>
    <message>
        <source>Volume Management</source>
        <translation>Volume management</translation>
    </message>
    <message>
        <source>Computer Data Backup Mnagement</source>
        <translation>Data backup on the computer</translation>
    </message>
    <message>
        <source>Save date in PC</source>
        <translation>Save data on PC</translation>
    </message>
    <message>
        <source>Upload date to Equipment</source>
        <translation>Upload data to device</translation>
    </message>
    <message>
        <source>Print settings sheet…</source>
        <translation>Print settings sheet…</translation>
    </message>
    <message>
        <source>      Number</source>
        <translation>      No.</translation>
    </message>
    <message>
        <source>                   （Computer）Date Name</source>
        <translation>                   Data file on the computer</translation>
    </message>
    <message>
        <source>Equipment  Management Code：</source>
        <translation>Device code:</translation>
    </message>
    <message>
        <source>Input UnLock Password：</source>
        <translation>Enter unlock password:</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>prompt</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Music Gain：</source>
        <translation>Music gain:</translation>
    </message>
    <message>
        <source>MIC HPF：</source>
        <translation>MIC HPF:</translation>
    </message>
    <message>
        <source>MIC Direct Level：</source>
        <translation>MIC direct level:</translation>
    </message>
    <message>
        <source>Echo PRE Delay：</source>
        <translation>Echo pre-delay:</translation>
    </message>
    <message>
        <source>Echo Delay Time：</source>
        <translation>Echo delay:</translation>
    </message>
    <message>
        <source>Echo Repeat：</source>
        <translation>Echo repeat:</translation>
    </message>
    <message>
        <source>Echo R CH PRE Delay：</source>
        <translation>Echo R pre-delay:</translation>
    </message>
    <message>
        <source>Echo R CH Delay Time：</source>
        <translation>Echo R delay:</translation>
    </message>
    <message>
        <source>Reverb PRE Delay：</source>
        <translation>Reverb pre-delay:</translation>
    </message>
    <message>
        <source>Reverb Time：</source>
        <translation>Reverb time:</translation>
    </message>
    <message>
        <source>Limit Level：</source>
        <translation>Limit level:</translation>
    </message>
    <message>
        <source>Attack Time：</source>
        <translation>Attack time:</translation>
    </message>
    <message>
        <source>Release Time：</source>
        <translation>Release time:</translation>
    </message>
    <message>
        <source>Ratio：</source>
        <translation>Ratio:</translation>
    </message>
    <message>
        <source>L CH Delay：</source>
        <translation>L delay:</translation>
    </message>
    <message>
        <source>R CH Delay：</source>
        <translation>R delay:</translation>
    </message>
    <message>
        <source>Delay：</source>
        <translation>Delay:</translation>
    </message>
    <message>
        <source>HPF：</source>
        <translation>HPF:</translation>
    </message>
    <message>
        <source>HPF Mode：</source>
        <translation>HPF type:</translation>
    </message>
    <message>
        <source>HPF Q：</source>
        <translation>HPF Q:</translation>
    </message>
    <message>
        <source>LPF：</source>
        <translation>LPF:</translation>
    </message>
    <message>
        <source>LPF Mode：</source>
        <translation>LPF type:</translation>
    </message>
    <message>
        <source>LPF Q：</source>
        <translation>LPF Q:</translation>
    </message>
    <message>
        <source>Music HPF：</source>
        <translation>Music HPF:</translation>
    </message>
    <message>
        <source>Equipment Mode：</source>
        <translation>Device preset:</translation>
    </message>
    <message>
        <source>Run on the built-in virtual device instead of hardware.</source>
        <translation>Run on the built-in virtual device instead of hardware.</translation>
    </message>
    <message>
        <source>Without a window: connect, save the device&apos;s whole set as the mode file &lt;file&gt;, and end.</source>
        <translation>Without a window: connect, save the device&apos;s whole set as the mode file &lt;file&gt;, and end.</translation>
    </message>
    <message>
        <source>Without a window: check the mode file &lt;file&gt;, connect, upload it, read the device again and compare every value, and end.</source>
        <translation>Without a window: check the mode file &lt;file&gt;, connect, upload it, read the device again and compare every value, and end.</translation>
    </message>
    <message>
        <source>With --restore: upload the file even when values lie outside the ranges of their controls (the device may accept more than the panel knows).</source>
        <translation>With --restore: upload the file even when values lie outside the ranges of their controls (the device may accept more than the panel knows).</translation>
    </message>
    <message>
        <source>Send each transfer request on the link&apos;s 100 ms tick rather than as soon as the device has answered the one before, for a device that needs the time.</source>
        <translation>Send each transfer request on the link&apos;s 100 ms tick rather than as soon as the device has answered the one before, for a device that needs the time.</translation>
    </message>
    <message>
        <source>Append every line of the diagnostic log to &lt;file&gt; as it is written, each with its time stamp (for support).</source>
        <translation>Append every line of the diagnostic log to &lt;file&gt; as it is written, each with its time stamp (for support).</translation>
    </message>
    <message>
        <source>Show every text in &lt;language&gt;: original, en or zh_CN (the window remembers the choice).</source>
        <translation>Show every text in &lt;language&gt;: original, en or zh_CN (the window remembers the choice).</translation>
    </message>
    <message>
        <source> (--help lists the options)</source>
        <translation> (--help lists the options)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (--help lists the options)</source>
        <translation>unexpected argument &apos;%1&apos; (--help lists the options)</translation>
    </message>
    <message>
        <source>--backup and --restore exclude each other.</source>
        <translation>--backup and --restore exclude each other.</translation>
    </message>
    <message>
        <source>--demo opens a window; give --port instead.</source>
        <translation>--demo opens a window; give --port instead.</translation>
    </message>
    <message>
        <source>--backup and --restore need a file name.</source>
        <translation>--backup and --restore need a file name.</translation>
    </message>
    <message>
        <source>--force goes with --restore only.</source>
        <translation>--force goes with --restore only.</translation>
    </message>
    <message>
        <source>--language %1: one of original, en and zh_CN.</source>
        <translation>--language %1: one of original, en and zh_CN.</translation>
    </message>
    <message>
        <source>Control panel of the digital audio effect processor. Without options it lists the system&apos;s serial ports and connects to the first one where the device answers.

--backup and --restore run without a window (no display needed), print one line of progress or error at a time on stderr and end with the exit status
%1
Any other run ends with 0, or with 1 for wrong options.</source>
        <translation>Control panel of the digital audio effect processor. Without options it lists the system&apos;s serial ports and connects to the first one where the device answers.

--backup and --restore run without a window (no display needed), print one line of progress or error at a time on stderr and end with the exit status
%1
Any other run ends with 0, or with 1 for wrong options.</translation>
    </message>
    <message>
        <source>0 done, 1 wrong options, 2 no device answered or the link was lost, 3 the file to restore is missing or damaged (the device is left alone), 4 the device holds other values than the file, 5 the backup file could not be written, 6 the file to restore holds values outside the ranges of their controls (the device is left alone; --force uploads it all the same).</source>
        <translation>0 done, 1 wrong options, 2 no device answered or the link was lost, 3 the file to restore is missing or damaged (the device is left alone), 4 the device holds other values than the file, 5 the backup file could not be written, 6 the file to restore holds values outside the ranges of their controls (the device is left alone; --force uploads it all the same).</translation>
    </message>
    <message>
        <source>EQ Type</source>
        <translation>EQ type</translation>
    </message>
    <message>
        <source>Gain(dB)</source>
        <translation>Gain(dB)</translation>
    </message>
    <message>
        <source>Fre(Hz)</source>
        <translation>Freq(Hz)</translation>
    </message>
    <message>
        <source>Music Input</source>
        <translation>Music input</translation>
    </message>
    <message>
        <source>Import filters…</source>
        <translation>Import filters…</translation>
    </message>
    <message>
        <source>Export filters…</source>
        <translation>Export filters…</translation>
    </message>
    <message>
        <source>Filter text (*.txt);;All files (*)</source>
        <translation>Filter text (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Import filters</source>
        <translation>Import filters</translation>
    </message>
    <message>
        <source>Export filters</source>
        <translation>Export filters</translation>
    </message>
    <message>
        <source>Print settings sheet</source>
        <translation>Print settings sheet</translation>
    </message>
    <message>
        <source>no reply within 1.1 s: the transfers of this connection keep to the 100 ms steps</source>
        <translation>no reply within 1.1 s: the transfers of this connection keep to the 100 ms steps</translation>
    </message>
    <message>
        <source>duplicate reply dropped: %1 while waiting for %2</source>
        <translation>duplicate reply dropped: %1 while waiting for %2</translation>
    </message>
    <message>
        <source>stray reply dropped: %1 while waiting for %2</source>
        <translation>stray reply dropped: %1 while waiting for %2</translation>
    </message>
    <message>
        <source>校验数据匹配不一致:%1得到的验证数据：%2</source>
        <translation>Checksum mismatch: computed %1, received %2</translation>
    </message>
    <message>
        <source>接收到的错误数据：</source>
        <translation>Faulty data received: </translation>
    </message>
    <message>
        <source>preset name ignored: no name request waits (name slot %1)</source>
        <translation>preset name ignored: no name request waits (name slot %1)</translation>
    </message>
    <message>
        <source>system reply ignored: %1:%2 carries %3 of %4 bytes</source>
        <translation>system reply ignored: %1:%2 carries %3 of %4 bytes</translation>
    </message>
    <message>
        <source>unfinished unit dropped after %1 ms without bytes: %2</source>
        <translation>unfinished unit dropped after %1 ms without bytes: %2</translation>
    </message>
    <message>
        <source> and %1 bytes of its body</source>
        <translation> and %1 bytes of its body</translation>
    </message>
    <message>
        <source>frame too short: </source>
        <translation>frame too short: </translation>
    </message>
    <message>
        <source>%1 queue full: a waiting write was overwritten</source>
        <translation>%1 queue full: a waiting write was overwritten</translation>
    </message>
    <message>
        <source>write failed: </source>
        <translation>write failed: </translation>
    </message>
    <message>
        <source>band write not sent: %1 is no field of an equaliser band</source>
        <translation>band write not sent: %1 is no field of an equaliser band</translation>
    </message>
    <message>
        <source>digit string not sent to %1: it holds a character other than 0 to 9</source>
        <translation>digit string not sent to %1: it holds a character other than 0 to 9</translation>
    </message>
    <message>
        <source>searching for the device on %1</source>
        <translation>searching for the device on %1</translation>
    </message>
    <message>
        <source>the device answered on %1; downloading its set</source>
        <translation>the device answered on %1; downloading its set</translation>
    </message>
    <message>
        <source>uploading the file&apos;s set</source>
        <translation>uploading the file&apos;s set</translation>
    </message>
    <message>
        <source>reading the device again</source>
        <translation>reading the device again</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: the folder %2 does not exist</translation>
    </message>
    <message>
        <source>saved %1 values to %2</source>
        <translation>saved %1 values to %2</translation>
    </message>
    <message>
        <source>and %1 more cells</source>
        <translation>and %1 more cells</translation>
    </message>
    <message>
        <source>the device holds other values than %1 in %2 cells</source>
        <translation>the device holds other values than %1 in %2 cells</translation>
    </message>
    <message>
        <source>%1: file %2, device %3</source>
        <translation>%1: file %2, device %3</translation>
    </message>
    <message>
        <source>%1: %2 values outside the ranges of their controls, restored all the same (--force)</source>
        <translation>%1: %2 values outside the ranges of their controls, restored all the same (--force)</translation>
    </message>
    <message>
        <source>%1: %2 values outside the ranges of their controls; the device is left alone (--force restores it all the same)</source>
        <translation>%1: %2 values outside the ranges of their controls; the device is left alone (--force restores it all the same)</translation>
    </message>
    <message>
        <source>%1: %2 values, good</source>
        <translation>%1: %2 values, good</translation>
    </message>
    <message>
        <source>the device holds every value of %1</source>
        <translation>the device holds every value of %1</translation>
    </message>
    <message>
        <source>In Manual the Music equaliser follows the device&apos;s own controls.</source>
        <translation>In Manual the Music equaliser follows the device&apos;s own controls.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 cannot be read.</translation>
    </message>
    <message>
        <source>%1
%2
Nothing was changed.</source>
        <translation>%1
%2
Nothing was changed.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 cannot be written.</translation>
    </message>
    <message>
        <source>not a network address of the form tcp://HOST:PORT</source>
        <translation>not a network address of the form tcp://HOST:PORT</translation>
    </message>
    <message>
        <source>the connection could not be started</source>
        <translation>the connection could not be started</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>connection refused</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>no such host</translation>
    </message>
    <message>
        <source>the other end closed the connection</source>
        <translation>the other end closed the connection</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>network unreachable</source>
        <translation>network unreachable</translation>
    </message>
    <message>
        <source>the host name is still being looked up</source>
        <translation>the host name is still being looked up</translation>
    </message>
    <message>
        <source>the connection is still being made</source>
        <translation>the connection is still being made</translation>
    </message>
    <message>
        <source>The connection could not be started: %1.
Press Connect to try again.</source>
        <translation>The connection could not be started: %1.
Press Connect to try again.</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translation>an unknown error</translation>
    </message>
    <message>
        <source>phase</source>
        <translation>phase</translation>
    </message>
    <message>
        <source>gain</source>
        <translation>gain</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frequency</translation>
    </message>
    <message>
        <source>type</source>
        <translation>type</translation>
    </message>
    <message>
        <source>%1 band %2 %3</source>
        <translation>%1 band %2 %3</translation>
    </message>
    <message>
        <source>band %1</source>
        <translation>band %1</translation>
    </message>
    <message>
        <source>%1 value(s)</source>
        <translation>%1 value(s)</translation>
    </message>
    <message>
        <source>shelving Q</source>
        <translation>shelving Q</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Echo</translation>
    </message>
    <message>
        <source>Reverb</source>
        <translation>Reverb</translation>
    </message>
    <message>
        <source>%1, phase</source>
        <translation>%1, phase</translation>
    </message>
    <message>
        <source>band %1, %2</source>
        <translation>band %1, %2</translation>
    </message>
    <message>
        <source>%1, %2 outside %3</source>
        <translation>%1, %2 outside %3</translation>
    </message>
    <message>
        <source>its range</source>
        <translation>its range</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>channel %1</translation>
    </message>
    <message>
        <source>Try only this port (repeatable, tried in order): a serial device such as /dev/ttyUSB0, or tcp://HOST:PORT (also socket://HOST:PORT) for a serial line passed through a network socket.</source>
        <translation>Try only this port (repeatable, tried in order): a serial device such as /dev/ttyUSB0, or tcp://HOST:PORT (also socket://HOST:PORT) for a serial line passed through a network socket.</translation>
    </message>
    <message>
        <source>Forget what the panel remembers between runs (the window&apos;s place and size, the page last shown, --paced-link, the port where the device last answered) and start with the defaults.</source>
        <translation>Forget what the panel remembers between runs (the window&apos;s place and size, the page last shown, --paced-link, the port where the device last answered) and start with the defaults.</translation>
    </message>
    <message>
        <source>%1 answers again</source>
        <translation>%1 answers again</translation>
    </message>
    <message>
        <source>link lost: %1 is gone; waiting for it to come back</source>
        <translation>link lost: %1 is gone; waiting for it to come back</translation>
    </message>
    <message>
        <source>%1 is not present on this computer</source>
        <translation>%1 is not present on this computer</translation>
    </message>
    <message>
        <source>access denied: another program may be using %1</source>
        <translation>access denied: another program may be using %1</translation>
    </message>
    <message>
        <source>Windows refused to open %1 (error %2)</source>
        <translation>Windows refused to open %1 (error %2)</translation>
    </message>
    <message>
        <source>%1 opens now: it was busy a moment ago</source>
        <translation>%1 opens now: it was busy a moment ago</translation>
    </message>
    <message>
        <source>Another device answered on %1: its identity is %2, the lost one&apos;s was %3.
Send it the %4 made while the link was down?
No keeps the values of the device.</source>
        <translation>Another device answered on %1: its identity is %2, the lost one&apos;s was %3.
Send it the %4 made while the link was down?
No keeps the values of the device.</translation>
    </message>
    <message>
        <source>Waiting for the device…</source>
        <translation>Waiting for the device…</translation>
    </message>
    <message>
        <source>settings file %1 is damaged; starting with the defaults</source>
        <translation>settings file %1 is damaged; starting with the defaults</translation>
    </message>
    <message>
        <source>settings file %1 cannot be read; starting with the defaults</source>
        <translation>settings file %1 cannot be read; starting with the defaults</translation>
    </message>
    <message>
        <source>usage: dsp-modefile [--language original|en|zh_CN] COMMAND [ARGS]
Look inside the panel&apos;s mode files (*.Nddt), check them and pack edited dumps into files.

commands:
  show FILE              print every setting as the window shows it: page, row, value and unit
  diff A B               print the settings in which two mode files differ
  dump FILE              print the header codes, one line per value, the count and the checksum
  check FILE             print the verdict and the values outside their controls&apos; ranges
  pack DUMPFILE OUTFILE  write a mode file from the text that dump prints
</source>
        <translation>usage: dsp-modefile [--language original|en|zh_CN] COMMAND [ARGS]
Look inside the panel&apos;s mode files (*.Nddt), check them and pack edited dumps into files.

commands:
  show FILE              print every setting as the window shows it: page, row, value and unit
  diff A B               print the settings in which two mode files differ
  dump FILE              print the header codes, one line per value, the count and the checksum
  check FILE             print the verdict and the values outside their controls&apos; ranges
  pack DUMPFILE OUTFILE  write a mode file from the text that dump prints
</translation>
    </message>
    <message>
        <source>  sheet FILE OUT.pdf     write the settings sheet to print: curves and tables, A4 PDF
</source>
        <translation>  sheet FILE OUT.pdf     write the settings sheet to print: curves and tables, A4 PDF
</translation>
    </message>
    <message>
        <source>  eq-import FILE CHANNEL FILTERS.txt
                         set a channel&apos;s equaliser bands from REW / Equalizer APO filter text
  eq-export FILE CHANNEL print a channel&apos;s equaliser bands as that filter text

&apos;dsp-modefile COMMAND --help&apos; describes a command. Exit status: 0 good, 1 a damaged or
unreadable file, 2 a usage error, 3 (check) values outside their controls&apos; ranges;
diff: 0 the same, 1 different, 2 trouble.
--language shows these texts and the names and values that show, diff and sheet print in English
or Chinese (&quot;original&quot;, the default, as the window&apos;s first wording); what dump, pack and
eq-export print never changes.
</source>
        <translation>  eq-import FILE CHANNEL FILTERS.txt
                         set a channel&apos;s equaliser bands from REW / Equalizer APO filter text
  eq-export FILE CHANNEL print a channel&apos;s equaliser bands as that filter text

&apos;dsp-modefile COMMAND --help&apos; describes a command. Exit status: 0 good, 1 a damaged or
unreadable file, 2 a usage error, 3 (check) values outside their controls&apos; ranges;
diff: 0 the same, 1 different, 2 trouble.
--language shows these texts and the names and values that show, diff and sheet print in English
or Chinese (&quot;original&quot;, the default, as the window&apos;s first wording); what dump, pack and
eq-export print never changes.
</translation>
    </message>
    <message>
        <source>%1: cannot read</source>
        <translation>%1: cannot read</translation>
    </message>
    <message>
        <source>unknown channel &apos;%1&apos;; one of:</source>
        <translation>unknown channel &apos;%1&apos;; one of:</translation>
    </message>
    <message>
        <source>%1: %2; %3 left unchanged</source>
        <translation>%1: %2; %3 left unchanged</translation>
    </message>
    <message>
        <source>usage: dsp-modefile show FILE
Prints every setting of the mode file as the main window shows it, one a line: the page (with
the MIC group or the Effect column, and &quot;Disco&quot; for the Disco copy of a setting), the row
caption or the band and field, and the value with its unit, for example
  SUB output, Limit Level, -14 dBu
  Music, band 3, frequency, 250.0 Hz
A value outside the range of its control shows as its number, marked:
  Music, band 3, frequency, 65304 (outside 0 to 361)
Exit status 0 for a good file (marked values or not); 1 for a damaged one, with the reason
on stderr.
</source>
        <translation>usage: dsp-modefile show FILE
Prints every setting of the mode file as the main window shows it, one a line: the page (with
the MIC group or the Effect column, and &quot;Disco&quot; for the Disco copy of a setting), the row
caption or the band and field, and the value with its unit, for example
  SUB output, Limit level, -14 dBu
  Music, band 3, frequency, 250.0 Hz
A value outside the range of its control shows as its number, marked:
  Music, band 3, frequency, 65304 (outside 0 to 361)
Exit status 0 for a good file (marked values or not); 1 for a damaged one, with the reason
on stderr.
</translation>
    </message>
    <message>
        <source>usage: dsp-modefile diff A B
Prints the settings in which the mode files A and B differ, named as &apos;show&apos; names them, one
a line: the name, the value in A, &quot; -&gt; &quot;, the value in B.
Exit status 0 when they hold the same settings, 1 when they differ, 2 when a file is damaged
or unreadable (the reason on stderr).
</source>
        <translation>usage: dsp-modefile diff A B
Prints the settings in which the mode files A and B differ, named as &apos;show&apos; names them, one
a line: the name, the value in A, &quot; -&gt; &quot;, the value in B.
Exit status 0 when they hold the same settings, 1 when they differ, 2 when a file is damaged
or unreadable (the reason on stderr).
</translation>
    </message>
    <message>
        <source>usage: dsp-modefile dump FILE
Prints what the mode file holds, one item a line:
  model N                the model code (177 for this panel)
  second N               the second header code
  CHANNEL COLUMN VALUE   one line per value line of the file, in file order
  count N valid|invalid  the line count check
  checksum N valid|invalid
Exit status 0 for a good file; 1 for a damaged one, with the reason on stderr.
</source>
        <translation>usage: dsp-modefile dump FILE
Prints what the mode file holds, one item a line:
  model N                the model code (177 for this panel)
  second N               the second header code
  CHANNEL COLUMN VALUE   one line per value line of the file, in file order
  count N valid|invalid  the line count check
  checksum N valid|invalid
Exit status 0 for a good file; 1 for a damaged one, with the reason on stderr.
</translation>
    </message>
    <message>
        <source>usage: dsp-modefile check FILE
Prints &quot;good&quot;, &quot;damaged&quot; or &quot;out of range&quot;. The reason for a damaged file goes to
stderr; so does each value that lies outside the range of its control, one a line:
  dsp-modefile: FILE: Music, band 3, frequency, 65304 outside 0 to 361
Exit status 0 for a good file, 1 for a damaged one, 3 for a good file with values outside
their ranges (the panel refuses to restore it without --force).
</source>
        <translation>usage: dsp-modefile check FILE
Prints &quot;good&quot;, &quot;damaged&quot; or &quot;out of range&quot;. The reason for a damaged file goes to
stderr; so does each value that lies outside the range of its control, one a line:
  dsp-modefile: FILE: Music, band 3, frequency, 65304 outside 0 to 361
Exit status 0 for a good file, 1 for a damaged one, 3 for a good file with values outside
their ranges (the panel refuses to restore it without --force).
</translation>
    </message>
    <message>
        <source>usage: dsp-modefile pack DUMPFILE OUTFILE
Writes the mode file that DUMPFILE (in the form &apos;dump&apos; prints) describes to OUTFILE, replacing
it. The count and checksum are computed, so values may be edited, added or removed; blank
lines and lines starting with &apos;#&apos; are skipped. Packing the dump of a file gives that file back
byte for byte. A file the panel would refuse (another model code, a cell outside channels
0 to 8) is not written. Exit status 0 when written, 1 otherwise.
</source>
        <translation>usage: dsp-modefile pack DUMPFILE OUTFILE
Writes the mode file that DUMPFILE (in the form &apos;dump&apos; prints) describes to OUTFILE, replacing
it. The count and checksum are computed, so values may be edited, added or removed; blank
lines and lines starting with &apos;#&apos; are skipped. Packing the dump of a file gives that file back
byte for byte. A file the panel would refuse (another model code, a cell outside channels
0 to 8) is not written. Exit status 0 when written, 1 otherwise.
</translation>
    </message>
    <message>
        <source>usage: dsp-modefile sheet FILE OUT.pdf
Writes the settings sheet of the mode file to OUT.pdf (A4), replacing it: a title block, then a
page per channel group (Music Sing, Music Disco, MIC A, MIC B, Effect, Main, Center, SUB, SUR)
with its equaliser curve as the window draws it, the band table, the filters and the other
settings, named and worded as &apos;show&apos; prints them.
Exit status 0 when written; 1 for a damaged file (the reason on stderr, nothing written).
</source>
        <translation>usage: dsp-modefile sheet FILE OUT.pdf
Writes the settings sheet of the mode file to OUT.pdf (A4), replacing it: a title block, then a
page per channel group (Music Sing, Music Disco, MIC A, MIC B, Effect, Main, Center, SUB, SUR)
with its equaliser curve as the window draws it, the band table, the filters and the other
settings, named and worded as &apos;show&apos; prints them.
Exit status 0 when written; 1 for a damaged file (the reason on stderr, nothing written).
</translation>
    </message>
    <message>
        <source>usage: dsp-modefile eq-import FILE CHANNEL FILTERS.txt
Sets the equaliser bands of one channel of the mode file from filter text as Room EQ Wizard
exports it (&quot;Generic&quot;) or Equalizer APO reads it, and rewrites the file in place; every other
value stays. CHANNEL is one of music, music-disco, mic-a, mic-b, echo, main, sub, center, sur.
Each ON filter takes the next band: PK a peaking band, LS/LSC a low shelf, HS/HSC a high
shelf, each value the nearest step of its scale; the bands left over are set flat. Prints what
was set past a scale&apos;s end, the largest difference in dB between the response asked for and
the one the steps give, and a Preamp (never applied). More ON filters than the channel has
bands, another filter type or a line that cannot be read refuses the text: the reason and
line go to stderr and the file is left as it was.
Exit status 0 when written; 1 for a refused text or a damaged or unwritable file.
</source>
        <translation>usage: dsp-modefile eq-import FILE CHANNEL FILTERS.txt
Sets the equaliser bands of one channel of the mode file from filter text as Room EQ Wizard
exports it (&quot;Generic&quot;) or Equalizer APO reads it, and rewrites the file in place; every other
value stays. CHANNEL is one of music, music-disco, mic-a, mic-b, echo, main, sub, center, sur.
Each ON filter takes the next band: PK a peaking band, LS/LSC a low shelf, HS/HSC a high
shelf, each value the nearest step of its scale; the bands left over are set flat. Prints what
was set past a scale&apos;s end, the largest difference in dB between the response asked for and
the one the steps give, and a Preamp (never applied). More ON filters than the channel has
bands, another filter type or a line that cannot be read refuses the text: the reason and
line go to stderr and the file is left as it was.
Exit status 0 when written; 1 for a refused text or a damaged or unwritable file.
</translation>
    </message>
    <message>
        <source>usage: dsp-modefile eq-export FILE CHANNEL
Prints the equaliser bands of one channel of the mode file as filter text that Room EQ Wizard
and Equalizer APO read, one line per band:
  Filter 1: ON PK Fc 63.5 Hz Gain -5.2 dB Q 4.30
CHANNEL as for eq-import. Exit status 0; 1 for a damaged file.
</source>
        <translation>usage: dsp-modefile eq-export FILE CHANNEL
Prints the equaliser bands of one channel of the mode file as filter text that Room EQ Wizard
and Equalizer APO read, one line per band:
  Filter 1: ON PK Fc 63.5 Hz Gain -5.2 dB Q 4.30
CHANNEL as for eq-import. Exit status 0; 1 for a damaged file.
</translation>
    </message>
    <message>
        <source>--language needs a value: original, en or zh_CN</source>
        <translation>--language needs a value: original, en or zh_CN</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos;; one of: original, en, zh_CN</source>
        <translation>unknown language &apos;%1&apos;; one of: original, en, zh_CN</translation>
    </message>
    <message>
        <source>this build shows its texts as written only; --language takes original, not &apos;%1&apos;</source>
        <translation>this build shows its texts as written only; --language takes original, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes %2 argument, not %3</source>
        <translation>%1 takes %2 argument, not %3</translation>
    </message>
    <message>
        <source>%1 takes %2 arguments, not %3</source>
        <translation>%1 takes %2 arguments, not %3</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
    </message>
    <message>
        <source>on</source>
        <translation>on</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 (outside %2)</source>
        <translation>%1 (outside %2)</translation>
    </message>
    <message>
        <source>the file cannot be created</source>
        <translation>the file cannot be created</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>the file cannot be written</translation>
    </message>
    <message>
        <source>the file cannot be flushed to disk</source>
        <translation>the file cannot be flushed to disk</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>%1: field %2 is missing or not an integer</source>
        <translation>%1: field %2 is missing or not an integer</translation>
    </message>
    <message>
        <source>Mode file: %1</source>
        <translation>Mode file: %1</translation>
    </message>
    <message>
        <source>%1 is not hexadecimal text</source>
        <translation>%1 is not hexadecimal text</translation>
    </message>
    <message>
        <source>the file has %1 lines, fewer than its two header lines</source>
        <translation>the file has %1 lines, fewer than its two header lines</translation>
    </message>
    <message>
        <source>model code %1, expected %2</source>
        <translation>model code %1, expected %2</translation>
    </message>
    <message>
        <source>%1: count %2, the file has %3</source>
        <translation>%1: count %2, the file has %3</translation>
    </message>
    <message>
        <source>%1: channel %2, column %3 lies outside the channels 0 to %4 of a mode file</source>
        <translation>%1: channel %2, column %3 lies outside the channels 0 to %4 of a mode file</translation>
    </message>
    <message>
        <source>%1: checksum %2, the values give %3</source>
        <translation>%1: checksum %2, the values give %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>cannot open %1</translation>
    </message>
    <message>
        <source>%1 bytes, larger than any mode file</source>
        <translation>%1 bytes, larger than any mode file</translation>
    </message>
    <message>
        <source>line %1: %2 %3%4 is past the scale, set to %5%4</source>
        <translation>line %1: %2 %3%4 is past the scale, set to %5%4</translation>
    </message>
    <message>
        <source>more ON filters than the channel&apos;s %1 bands</source>
        <translation>more ON filters than the channel&apos;s %1 bands</translation>
    </message>
    <message>
        <source>%1 of %2 bands set from the filters; the others set flat.</source>
        <translation>%1 of %2 bands set from the filters; the others set flat.</translation>
    </message>
    <message>
        <source>Largest difference from the filters asked for: %1 dB.</source>
        <translation>Largest difference from the filters asked for: %1 dB.</translation>
    </message>
    <message>
        <source>Preamp %1 dB not applied: set the channel&apos;s level by hand.</source>
        <translation>Preamp %1 dB not applied: set the channel&apos;s level by hand.</translation>
    </message>
    <message>
        <source>no filter type after ON</source>
        <translation>no filter type after ON</translation>
    </message>
    <message>
        <source>filter type %1 cannot be imported (only PK, LS, LSC, HS and HSC)</source>
        <translation>filter type %1 cannot be imported (only PK, LS, LSC, HS and HSC)</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos;</source>
        <translation>unexpected &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 given twice</translation>
    </message>
    <message>
        <source>no number after %1</source>
        <translation>no number after %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; is not a number</translation>
    </message>
    <message>
        <source>no Fc</source>
        <translation>no Fc</translation>
    </message>
    <message>
        <source>no Gain</source>
        <translation>no Gain</translation>
    </message>
    <message>
        <source>Fc must be above 0 Hz</source>
        <translation>Fc must be above 0 Hz</translation>
    </message>
    <message>
        <source>Q must be above 0</source>
        <translation>Q must be above 0</translation>
    </message>
    <message>
        <source>a PK filter needs a Q</source>
        <translation>a PK filter needs a Q</translation>
    </message>
    <message>
        <source>a Preamp line holds one number and dB</source>
        <translation>a Preamp line holds one number and dB</translation>
    </message>
    <message>
        <source>ON or OFF expected after the colon</source>
        <translation>ON or OFF expected after the colon</translation>
    </message>
    <message>
        <source>not a Filter or Preamp line</source>
        <translation>not a Filter or Preamp line</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>link lost: the device on %1 does not answer; waiting for it</source>
        <translation>link lost: the device on %1 does not answer; waiting for it</translation>
    </message>
    <message>
        <source>Waiting for the device… %1 not on the device</source>
        <translation>Waiting for the device… %1 not on the device</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>%1 of %2 bands set from the filters.</source>
        <translation>%1 of %2 bands set from the filters.</translation>
    </message>
    <message>
        <source>缓存长度K:C:L=%1 %1 %2</source>
        <extracomment>The bytes that arrived with this receive event (%1), and the frame body&apos;s length (%2).</extracomment>
        <translation>receive buffer: %1 bytes arrived; reading a frame body of %2 bytes</translation>
    </message>
    <message>
        <source>2:%1 %2</source>
        <extracomment>The band writes waiting, this one included (%1), and the band sent, counted from 0 (%2) and from 1 (%3).</extracomment>
        <translation>band queue: %1 waiting; band %3 sent now</translation>
    </message>
    <message>
        <source>%1dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>20Hz</source>
        <translation>20 Hz</translation>
    </message>
    <message>
        <source>50Hz</source>
        <translation>50 Hz</translation>
    </message>
    <message>
        <source>100Hz</source>
        <translation>100 Hz</translation>
    </message>
    <message>
        <source>200Hz</source>
        <translation>200 Hz</translation>
    </message>
    <message>
        <source>500Hz</source>
        <translation>500 Hz</translation>
    </message>
    <message>
        <source>1KHz</source>
        <translation>1 kHz</translation>
    </message>
    <message>
        <source>2KHz</source>
        <translation>2 kHz</translation>
    </message>
    <message>
        <source>5KHz</source>
        <translation>5 kHz</translation>
    </message>
    <message>
        <source>10KHz</source>
        <translation>10 kHz</translation>
    </message>
    <message>
        <source>20KHz</source>
        <translation>20 kHz</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>12dB</source>
        <translation>12 dB/oct</translation>
    </message>
    <message>
        <source>24dB</source>
        <translation>24 dB/oct</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>spare cell past the block</source>
        <translation>spare cell past the block</translation>
    </message>
    <message>
        <source>unused setting %1</source>
        <translation>unused setting %1</translation>
    </message>
    <message>
        <source>%1Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Settings sheet</source>
        <translation>Settings sheet</translation>
    </message>
    <message>
        <source>Settings of: %1</source>
        <translation>Settings of: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Device identity: %1</source>
        <translation>Device identity: %1</translation>
    </message>
    <message>
        <source>Program: %1 %2</source>
        <translation>Program: %1 %2</translation>
    </message>
    <message>
        <source>%1 · %2 · page %3 of %4</source>
        <translation>%1 · %2 · page %3 of %4</translation>
    </message>
    <message>
        <source>Equaliser</source>
        <translation>Equaliser</translation>
    </message>
    <message>
        <source>band</source>
        <translation>band</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>%1: cannot write (%2)</source>
        <translation>%1: cannot write (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1dB
Q:%2
%3Hz</source>
        <translation>%1 dB
Q: %2
%3 Hz</translation>
    </message>
    <message>
        <source>Without a window: with --serve, serve the device of each --port (devices 1, 2, ... in the order given) until the program is asked to end.</source>
        <translation>Without a window: with --serve, serve the device of each --port (devices 1, 2, ... in the order given) until the program is asked to end.</translation>
    </message>
    <message>
        <source>With --serve on an address other machines reach: the file holding the token clients send (without it, one is made and kept in the configuration folder).</source>
        <translation>With --serve on an address other machines reach: the file holding the token clients send (without it, one is made and kept in the configuration folder).</translation>
    </message>
    <message>
        <source>--serve excludes --backup and --restore.</source>
        <translation>--serve excludes --backup and --restore.</translation>
    </message>
    <message>
        <source>--serve %1: give [ADDRESS:]PORT, such as 8080 or 192.168.1.20:8080.</source>
        <translation>--serve %1: give [ADDRESS:]PORT, such as 8080 or 192.168.1.20:8080.</translation>
    </message>
    <message>
        <source>--headless and --serve go together, with one --port per device.</source>
        <translation>--headless and --serve go together, with one --port per device.</translation>
    </message>
    <message>
        <source>--token-file goes with --serve only.</source>
        <translation>--token-file goes with --serve only.</translation>
    </message>
    <message>
        <source>no token for the server: %1</source>
        <translation>no token for the server: %1</translation>
    </message>
    <message>
        <source>clients send the token %1 (kept in %2)</source>
        <translation>clients send the token %1 (kept in %2)</translation>
    </message>
    <message>
        <source>the server did not start: %1</source>
        <translation>the server did not start: %1</translation>
    </message>
    <message>
        <source>device %1 read on %2</source>
        <translation>device %1 read on %2</translation>
    </message>
    <message>
        <source>Serve the JSON API and live events on [&lt;address&gt;:]&lt;port&gt; (127.0.0.1 unless an address is given; any other address needs a token): the window&apos;s device, or with --headless the device of each --port.</source>
        <translation>Serve the JSON API and live events on [&lt;address&gt;:]&lt;port&gt; (127.0.0.1 unless an address is given; any other address needs a token): the window&apos;s device, or with --headless the device of each --port.</translation>
    </message>
    <message>
        <source>the web remote is at %1</source>
        <translation>the web remote is at %1</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Pending changes</source>
        <translation>Pending changes</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>Last backup</translation>
    </message>
    <message>
        <source>never</source>
        <translation>never</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Back up</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Equaliser curve</source>
        <translation>Equaliser curve</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Enter the token the server printed at its start.</source>
        <translation>Enter the token the server printed at its start.</translation>
    </message>
    <message>
        <source>The token was refused: enter it again.</source>
        <translation>The token was refused: enter it again.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>The device&apos;s keys are locked.</source>
        <translation>The device&apos;s keys are locked.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Wrong password.</translation>
    </message>
    <message>
        <source>Too many attempts: wait a minute.</source>
        <translation>Too many attempts: wait a minute.</translation>
    </message>
    <message>
        <source>User level</source>
        <translation>User level</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Raise</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>Changed elsewhere while you were editing: now %1.</source>
        <translation>Changed elsewhere while you were editing: now %1.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Waiting for the server…</source>
        <translation>Waiting for the server…</translation>
    </message>
    <message>
        <source>one step less</source>
        <translation>one step less</translation>
    </message>
    <message>
        <source>one step more</source>
        <translation>one step more</translation>
    </message>
    <message>
        <source>the Host is not this server</source>
        <translation>the Host is not this server</translation>
    </message>
    <message>
        <source>requests from another origin are refused</source>
        <translation>requests from another origin are refused</translation>
    </message>
    <message>
        <source>a valid bearer token is needed</source>
        <translation>a valid bearer token is needed</translation>
    </message>
    <message>
        <source>the body is larger than 1 MB</source>
        <translation>the body is larger than 1 MB</translation>
    </message>
    <message>
        <source>a write needs Content-Type: application/json</source>
        <translation>a write needs Content-Type: application/json</translation>
    </message>
    <message>
        <source>no such resource</source>
        <translation>no such resource</translation>
    </message>
    <message>
        <source>give either &quot;step&quot; or &quot;value&quot;</source>
        <translation>give either &quot;step&quot; or &quot;value&quot;</translation>
    </message>
    <message>
        <source>&quot;step&quot; is a whole number</source>
        <translation>&quot;step&quot; is a whole number</translation>
    </message>
    <message>
        <source>the step is outside the parameter&apos;s range</source>
        <translation>the step is outside the parameter&apos;s range</translation>
    </message>
    <message>
        <source>&quot;value&quot; is a number</source>
        <translation>&quot;value&quot; is a number</translation>
    </message>
    <message>
        <source>this parameter takes a step, not a value</source>
        <translation>this parameter takes a step, not a value</translation>
    </message>
    <message>
        <source>the value is outside the parameter&apos;s range</source>
        <translation>the value is outside the parameter&apos;s range</translation>
    </message>
    <message>
        <source>the device has not been connected yet</source>
        <translation>the device has not been connected yet</translation>
    </message>
    <message>
        <source>the device&apos;s key lock holds the panel</source>
        <translation>the device&apos;s key lock holds the panel</translation>
    </message>
    <message>
        <source>the parameter has changed since that revision</source>
        <translation>the parameter has changed since that revision</translation>
    </message>
    <message>
        <source>If-Match holds no revision</source>
        <translation>If-Match holds no revision</translation>
    </message>
    <message>
        <source>the body is not a JSON object</source>
        <translation>the body is not a JSON object</translation>
    </message>
    <message>
        <source>the body is not a JSON list</source>
        <translation>the body is not a JSON list</translation>
    </message>
    <message>
        <source>each change is an object with an &quot;id&quot;</source>
        <translation>each change is an object with an &quot;id&quot;</translation>
    </message>
    <message>
        <source>no such parameter</source>
        <translation>no such parameter</translation>
    </message>
    <message>
        <source>&quot;rev&quot; is a revision number</source>
        <translation>&quot;rev&quot; is a revision number</translation>
    </message>
    <message>
        <source>this method is not offered here</source>
        <translation>this method is not offered here</translation>
    </message>
    <message>
        <source>no such device</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>the device is not connected or busy</source>
        <translation>the device is not connected or busy</translation>
    </message>
    <message>
        <source>give the &quot;password&quot; as a text</source>
        <translation>give the &quot;password&quot; as a text</translation>
    </message>
    <message>
        <source>too many password attempts; try again in a minute</source>
        <translation>too many password attempts; try again in a minute</translation>
    </message>
    <message>
        <source>the password is wrong</source>
        <translation>the password is wrong</translation>
    </message>
    <message>
        <source>the device did not finish the recall</source>
        <translation>the device did not finish the recall</translation>
    </message>
    <message>
        <source>give the &quot;name&quot; as a text</source>
        <translation>give the &quot;name&quot; as a text</translation>
    </message>
    <message>
        <source>the device did not acknowledge the save</source>
        <translation>the device did not acknowledge the save</translation>
    </message>
    <message>
        <source>no such preset</source>
        <translation>no such preset</translation>
    </message>
    <message>
        <source>give the &quot;level&quot;: &quot;administrators&quot; or &quot;user&quot;</source>
        <translation>give the &quot;level&quot;: &quot;administrators&quot; or &quot;user&quot;</translation>
    </message>
    <message>
        <source>a listener on %1 needs a token</source>
        <translation>a listener on %1 needs a token</translation>
    </message>
    <message>
        <source>cannot listen on %1:%2</source>
        <translation>cannot listen on %1:%2</translation>
    </message>
    <message>
        <source>%1 holds no token</source>
        <translation>%1 holds no token</translation>
    </message>
    <message>
        <source>The change was refused: %1</source>
        <translation>The change was refused: %1</translation>
    </message>
    <message>
        <source>this channel has no equaliser</source>
        <translation>this channel has no equaliser</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Save as preset</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>With --serve and --tls-key: serve HTTPS (and wss) with the PEM certificate in &lt;file&gt;.</source>
        <translation>With --serve and --tls-key: serve HTTPS (and wss) with the PEM certificate in &lt;file&gt;.</translation>
    </message>
    <message>
        <source>With --tls-cert: the certificate&apos;s PEM private key.</source>
        <translation>With --tls-cert: the certificate&apos;s PEM private key.</translation>
    </message>
    <message>
        <source>--tls-cert and --tls-key go together, with --serve.</source>
        <translation>--tls-cert and --tls-key go together, with --serve.</translation>
    </message>
    <message>
        <source>no TLS for the server: %1</source>
        <translation>no TLS for the server: %1</translation>
    </message>
    <message>
        <source>serving %1 devices on %2://%3:%4/api/v1</source>
        <translation>serving %1 devices on %2://%3:%4/api/v1</translation>
    </message>
    <message>
        <source>a file&apos;s upload needs Content-Type: application/octet-stream</source>
        <translation>a file&apos;s upload needs Content-Type: application/octet-stream</translation>
    </message>
    <message>
        <source>the file holds values outside the ranges of their controls; force=1 uploads it</source>
        <translation>the file holds values outside the ranges of their controls; force=1 uploads it</translation>
    </message>
    <message>
        <source>the link is not connected and idle</source>
        <translation>the link is not connected and idle</translation>
    </message>
    <message>
        <source>the device did not finish the upload</source>
        <translation>the device did not finish the upload</translation>
    </message>
    <message>
        <source>the link was lost during the upload</source>
        <translation>the link was lost during the upload</translation>
    </message>
    <message>
        <source>another transfer came between the upload and its read-back</source>
        <translation>another transfer came between the upload and its read-back</translation>
    </message>
    <message>
        <source>the device holds other values than the file</source>
        <translation>the device holds other values than the file</translation>
    </message>
    <message>
        <source>%1 holds no PEM certificate</source>
        <translation>%1 holds no PEM certificate</translation>
    </message>
    <message>
        <source>%1 holds no PEM private key without a passphrase</source>
        <translation>%1 holds no PEM private key without a passphrase</translation>
    </message>
    <message>
        <source>this parameter needs the user level Administrators</source>
        <translation>this parameter needs the user level Administrators</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>Master volume</translation>
    </message>
    <message>
        <source>0 done (also a change held for a device whose link is down), 1 a command line it cannot use (an unknown or ambiguous name, no such device or preset), 2 no answer from the server or the device&apos;s link is not up, 3 the file to restore is missing or no mode file, 4 the device holds other values than the file, 5 the backup file could not be written, 6 the file to restore holds values outside the ranges of their controls (--force restores it all the same), 7 access refused (a missing or wrong token, the key lock, Administrators needed, a wrong password), 8 the value is outside the parameter&apos;s range.</source>
        <translation>0 done (also a change held for a device whose link is down), 1 a command line it cannot use (an unknown or ambiguous name, no such device or preset), 2 no answer from the server or the device&apos;s link is not up, 3 the file to restore is missing or no mode file, 4 the device holds other values than the file, 5 the backup file could not be written, 6 the file to restore holds values outside the ranges of their controls (--force restores it all the same), 7 access refused (a missing or wrong token, the key lock, Administrators needed, a wrong password), 8 the value is outside the parameter&apos;s range.</translation>
    </message>
    <message>
        <source>The server&apos;s address (default http://127.0.0.1:8080), as dsp-panel --serve names it: http://HOST:PORT or HOST:PORT.</source>
        <translation>The server&apos;s address (default http://127.0.0.1:8080), as dsp-panel --serve names it: http://HOST:PORT or HOST:PORT.</translation>
    </message>
    <message>
        <source>The file whose first line is the server&apos;s token (without it, the environment variable DSP_TOKEN holds it, if the server wants one).</source>
        <translation>The file whose first line is the server&apos;s token (without it, the environment variable DSP_TOKEN holds it, if the server wants one).</translation>
    </message>
    <message>
        <source>The device served as &lt;id&gt; (default 1).</source>
        <translation>The device served as &lt;id&gt; (default 1).</translation>
    </message>
    <message>
        <source>Print the server&apos;s JSON instead of the texts (watch: one message a line), for scripts.</source>
        <translation>Print the server&apos;s JSON instead of the texts (watch: one message a line), for scripts.</translation>
    </message>
    <message>
        <source>With set: VALUE is the step the device stores.</source>
        <translation>With set: VALUE is the step the device stores.</translation>
    </message>
    <message>
        <source>With restore: upload the file even when values lie outside the ranges of their controls.</source>
        <translation>With restore: upload the file even when values lie outside the ranges of their controls.</translation>
    </message>
    <message>
        <source>Show every text in &lt;language&gt;: original, en or zh_CN (without it, the language dsp-panel remembers).</source>
        <translation>Show every text in &lt;language&gt;: original, en or zh_CN (without it, the language dsp-panel remembers).</translation>
    </message>
    <message>
        <source>list | get NAME | set NAME VALUE | preset N | backup FILE | restore FILE | watch</source>
        <translation>list | get NAME | set NAME VALUE | preset N | backup FILE | restore FILE | watch</translation>
    </message>
    <message>
        <source>give a command: list, get, set, preset, backup, restore or watch (--help lists them)</source>
        <translation>give a command: list, get, set, preset, backup, restore or watch (--help lists them)</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (--help lists the commands)</source>
        <translation>unknown command &apos;%1&apos; (--help lists the commands)</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>usage: %1</translation>
    </message>
    <message>
        <source>--step goes with set only.</source>
        <translation>--step goes with set only.</translation>
    </message>
    <message>
        <source>--force goes with restore only.</source>
        <translation>--force goes with restore only.</translation>
    </message>
    <message>
        <source>preset %1: give the preset&apos;s number.</source>
        <translation>preset %1: give the preset&apos;s number.</translation>
    </message>
    <message>
        <source>--server %1: give http://HOST:PORT, such as http://127.0.0.1:8080.</source>
        <translation>--server %1: give http://HOST:PORT, such as http://127.0.0.1:8080.</translation>
    </message>
    <message>
        <source>the token file %1 cannot be read</source>
        <translation>the token file %1 cannot be read</translation>
    </message>
    <message>
        <source>Reads and sets the parameters of a device that dsp-panel serves (dsp-panel --serve), from the command line.

Commands:
  list            every parameter with its value
  get NAME        one parameter&apos;s value
  set NAME VALUE  sets it: VALUE as the value is shown (-3, -3 dB, 1.2k, 80 Hz), one of a list&apos;s choices, or with --step the step the device stores
  preset N        recalls preset N and waits until the device has read it again
  backup FILE     saves the device&apos;s set as the mode file FILE
  restore FILE    puts the mode file FILE on the device, reads it back and compares
  watch           prints every change as it comes (name, value, who made it) until Ctrl+C

NAME is a parameter&apos;s name as list prints it, any beginning of it that only one name has (case does not matter), or its address (0811); a name that fits none or several is answered with the names meant. The token is read from --token-file, or else from the environment variable DSP_TOKEN. Messages go to stderr; the exit status is
%1</source>
        <translation>Reads and sets the parameters of a device that dsp-panel serves (dsp-panel --serve), from the command line.

Commands:
  list            every parameter with its value
  get NAME        one parameter&apos;s value
  set NAME VALUE  sets it: VALUE as the value is shown (-3, -3 dB, 1.2k, 80 Hz), one of a list&apos;s choices, or with --step the step the device stores
  preset N        recalls preset N and waits until the device has read it again
  backup FILE     saves the device&apos;s set as the mode file FILE
  restore FILE    puts the mode file FILE on the device, reads it back and compares
  watch           prints every change as it comes (name, value, who made it) until Ctrl+C

NAME is a parameter&apos;s name as list prints it, any beginning of it that only one name has (case does not matter), or its address (0811); a name that fits none or several is answered with the names meant. The token is read from --token-file, or else from the environment variable DSP_TOKEN. Messages go to stderr; the exit status is
%1</translation>
    </message>
    <message>
        <source>no answer from %1: %2</source>
        <translation>no answer from %1: %2</translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <translation>%1 (%2 to %3)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>&apos;%1&apos; begins several names; did you mean:</source>
        <translation>&apos;%1&apos; begins several names; did you mean:</translation>
    </message>
    <message>
        <source>no parameter is named &apos;%1&apos;; did you mean:</source>
        <translation>no parameter is named &apos;%1&apos;; did you mean:</translation>
    </message>
    <message>
        <source>no parameter is named &apos;%1&apos; (list names them all)</source>
        <translation>no parameter is named &apos;%1&apos; (list names them all)</translation>
    </message>
    <message>
        <source>the device&apos;s link is not up: the change is held and goes to the device once it is back</source>
        <translation>the device&apos;s link is not up: the change is held and goes to the device once it is back</translation>
    </message>
    <message>
        <source>preset %1 recalled; the device&apos;s values read again</source>
        <translation>preset %1 recalled; the device&apos;s values read again</translation>
    </message>
    <message>
        <source>saved the device&apos;s set to %1</source>
        <translation>saved the device&apos;s set to %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>the device holds every value of %1 (%2 changed)</source>
        <translation>the device holds every value of %1 (%2 changed)</translation>
    </message>
    <message>
        <source>window</source>
        <translation>window</translation>
    </message>
    <message>
        <source>client</source>
        <translation>client</translation>
    </message>
    <message>
        <source>device</source>
        <translation>device</translation>
    </message>
    <message>
        <source>watching device %1 on %2 (Ctrl+C ends)</source>
        <translation>watching device %1 on %2 (Ctrl+C ends)</translation>
    </message>
    <message>
        <source>no such device: %1</source>
        <translation>no such device: %1</translation>
    </message>
    <message>
        <source>the server closed the events: %1</source>
        <translation>the server closed the events: %1</translation>
    </message>
    <message>
        <source>%1 takes one of: %2</source>
        <translation>%1 takes one of: %2</translation>
    </message>
    <message>
        <source>--step takes a whole number, not &apos;%1&apos;</source>
        <translation>--step takes a whole number, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 takes a whole number, not &apos;%2&apos;</source>
        <translation>%1 takes a whole number, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 takes a number such as %2, not &apos;%3&apos;</source>
        <translation>%1 takes a number such as %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 is set in %2, not &apos;%3&apos;</source>
        <translation>%1 is set in %2, not &apos;%3&apos;</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Shows this help with Qt&apos;s own options.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unexpected value after &apos;%1&apos;.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Panel</name>
    <message>
        <source>（Current Mode：%1 ）</source>
        <translation>（当前预设：%1）</translation>
    </message>
    <message>
        <source>Device Disconnect</source>
        <translation>设备已断开</translation>
    </message>
    <message>
        <source>Connect Failure!</source>
        <translation>连接失败！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Equipment search...</source>
        <translation>正在搜索设备…</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>Device is Connected</source>
        <translation>设备已连接</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在读取…</translation>
    </message>
    <message>
        <source>Save OK!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>Linking...</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>正在上传…</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>连接中断</translation>
    </message>
    <message>
        <source>Device Disconnect!</source>
        <translation>设备已断开！</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>正在保存…</translation>
    </message>
    <message>
        <source>no answer in 1 s</source>
        <translation>1 秒内无应答</translation>
    </message>
    <message>
        <source>the device stopped answering during the transfer</source>
        <translation>传输过程中设备停止应答</translation>
    </message>
    <message>
        <source>the system lists no serial port; to try the panel without a device, start it with --demo</source>
        <translation>系统中没有串口；若要在没有设备的情况下试用，请以 --demo 启动</translation>
    </message>
    <message>
        <source>no port name given</source>
        <translation>未指定端口名</translation>
    </message>
    <message>
        <source>the device file %1 does not exist</source>
        <translation>设备文件 %1 不存在</translation>
    </message>
    <message>
        <source>no access for this user: add yourself to the group %1, then log in again</source>
        <translation>当前用户无权访问：请将自己加入用户组 %1，然后重新登录</translation>
    </message>
    <message>
        <source>no access for this user: %1 needs read and write permission</source>
        <translation>当前用户无权访问：%1 需要读写权限</translation>
    </message>
    <message>
        <source>%1 is not a serial device</source>
        <translation>%1 不是串口设备</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>正被其他程序占用</translation>
    </message>
    <message>
        <source>The data could not be written to the serial port.</source>
        <translation>数据无法写入串口。</translation>
    </message>
    <message>
        <source>Only the digits 0 to 9 can be sent.</source>
        <translation>只能发送数字 0 到 9。</translation>
    </message>
    <message>
        <source>%1 change</source>
        <translation>%1 项更改</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 项更改</translation>
    </message>
    <message>
        <source>All changes on the device</source>
        <translation>所有更改已在设备上</translation>
    </message>
    <message>
        <source>Sending %1…</source>
        <translation>正在发送 %1…</translation>
    </message>
    <message>
        <source>%1 not on the device</source>
        <translation>%1未在设备上</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Device Staus</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <source>Please wait a moment, may take a few seconds！</source>
        <translation>请稍候，可能需要几秒钟。</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>文件格式错误!</source>
        <translation>文件格式错误！</translation>
    </message>
    <message>
        <source>数据文件损坏!</source>
        <translation>数据文件损坏！</translation>
    </message>
    <message>
        <source>Besell 24dB</source>
        <translation>贝塞尔 24 dB/倍频程</translation>
    </message>
    <message>
        <source>Butterworth 24dB</source>
        <translation>巴特沃斯 24 dB/倍频程</translation>
    </message>
    <message>
        <source>Link Riley 24dB</source>
        <translation>林克维茨 24 dB/倍频程</translation>
    </message>
    <message>
        <source>USER 12dB</source>
        <translation>自定义 12 dB/倍频程</translation>
    </message>
    <message>
        <source>USER 24dB</source>
        <translation>自定义 24 dB/倍频程</translation>
    </message>
    <message>
        <source>Music Port：</source>
        <translation>音乐输入：</translation>
    </message>
    <message>
        <source>MIC(Group choose)：</source>
        <translation>话筒组：</translation>
    </message>
    <message>
        <source>MIC A group</source>
        <translation>话筒A组</translation>
    </message>
    <message>
        <source>MIC B group</source>
        <translation>话筒B组</translation>
    </message>
    <message>
        <source>MIC FBE：</source>
        <translation>反馈抑制：</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>MIC Echo Level：</source>
        <translation>话筒回声电平：</translation>
    </message>
    <message>
        <source>Echo HPF：</source>
        <translation>回声高通：</translation>
    </message>
    <message>
        <source>Echo LPF：</source>
        <translation>回声低通：</translation>
    </message>
    <message>
        <source>MIC Reverb Level：</source>
        <translation>话筒混响电平：</translation>
    </message>
    <message>
        <source>Reverb HPF：</source>
        <translation>混响高通：</translation>
    </message>
    <message>
        <source>Reverb LPF：</source>
        <translation>混响低通：</translation>
    </message>
    <message>
        <source>Music Level：</source>
        <translation>音乐电平：</translation>
    </message>
    <message>
        <source>MIC Level：</source>
        <translation>话筒电平：</translation>
    </message>
    <message>
        <source>Echo Level：</source>
        <translation>回声电平：</translation>
    </message>
    <message>
        <source>Reverb Level：</source>
        <translation>混响电平：</translation>
    </message>
    <message>
        <source>Atk x</source>
        <translation>×启动</translation>
    </message>
    <message>
        <source>L CH Mute</source>
        <translation>左声道静音</translation>
    </message>
    <message>
        <source>R CH Mute</source>
        <translation>右声道静音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Filter Slope：</source>
        <translation>滤波斜率：</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>话筒</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>Music Start：</source>
        <translation>音乐开机：</translation>
    </message>
    <message>
        <source>MIC Start：</source>
        <translation>话筒开机：</translation>
    </message>
    <message>
        <source>Effect Start：</source>
        <translation>效果开机：</translation>
    </message>
    <message>
        <source>Music Limit：</source>
        <translation>音乐上限：</translation>
    </message>
    <message>
        <source>MIC Limit：</source>
        <translation>话筒上限：</translation>
    </message>
    <message>
        <source>Effect Limit：</source>
        <translation>效果上限：</translation>
    </message>
    <message>
        <source>Choose：User/Administrators Mode</source>
        <translation>选择：用户/管理员模式</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Administrators</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Auto Key Lock</source>
        <translation>自动按键锁</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Sing</source>
        <translation>唱歌</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>迪斯科</translation>
    </message>
    <message>
        <source>EQ Reset</source>
        <translation>均衡复位</translation>
    </message>
    <message>
        <source>EQ pass</source>
        <translation>均衡直通</translation>
    </message>
    <message>
        <source>Main output</source>
        <translation>主输出</translation>
    </message>
    <message>
        <source>Center output</source>
        <translation>中置输出</translation>
    </message>
    <message>
        <source>SUB output</source>
        <translation>超低音输出</translation>
    </message>
    <message>
        <source>SUR  output</source>
        <translation>环绕输出</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>10 band EQ</source>
        <translation>10段均衡</translation>
    </message>
    <message>
        <source>15 band EQ</source>
        <translation>15段均衡</translation>
    </message>
    <message>
        <source>3 band EQ</source>
        <translation>3段均衡</translation>
    </message>
    <message>
        <source>5 band EQ</source>
        <translation>5段均衡</translation>
    </message>
    <message>
        <source>3 Band EQ</source>
        <translation>3段均衡</translation>
    </message>
    <message>
        <source>Modeify System Password</source>
        <translation>修改系统密码</translation>
    </message>
    <message>
        <source>System password changed.</source>
        <translation>系统密码已修改。</translation>
    </message>
    <message>
        <source>Modify Auto Key Lock Passowrd</source>
        <translation>修改自动按键锁密码</translation>
    </message>
    <message>
        <source>Key lock password changed.</source>
        <translation>按键锁密码已修改。</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Q值</source>
        <translation>Q值</translation>
    </message>
    <message>
        <source>调节当前EQ段：</source>
        <translation>调节当前EQ段：</translation>
    </message>
    <message>
        <source>EQ PASS</source>
        <translation>均衡直通</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>撤销 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>重做 (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Import or export filters</source>
        <translation>导入或导出滤波器</translation>
    </message>
    <message>
        <source>Import filters… / Export filters… (REW filter text) for the channel on show</source>
        <translation>为当前通道导入/导出滤波器（REW 滤波器文本）</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>*prompt*</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>File already exists, overwrite it?</source>
        <translation>文件已存在，是否覆盖？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Load Mode：%1 ?</source>
        <translation>载入模式：%1？</translation>
    </message>
    <message>
        <source>Password not changed: a password holds only the digits 0 to 9.</source>
        <translation>密码未修改：密码只能包含数字 0 到 9。</translation>
    </message>
    <message>
        <source>Password not changed: it could not be sent to the device.</source>
        <translation>密码未修改：无法发送到设备。</translation>
    </message>
    <message>
        <source>Password different!</source>
        <translation>两次输入的密码不一致！</translation>
    </message>
    <message>
        <source>Password error</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Unlock Success</source>
        <translation>解锁成功</translation>
    </message>
    <message>
        <source>User mode can not save operation!</source>
        <translation>用户模式下不能保存！</translation>
    </message>
    <message>
        <source>The device is not connected or busy: nothing was saved.</source>
        <translation>设备未连接或忙：未保存任何内容。</translation>
    </message>
    <message>
        <source>Old Password：</source>
        <translation>旧密码：</translation>
    </message>
    <message>
        <source>New Password：</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <source>New Password Again：</source>
        <translation>再次输入新密码：</translation>
    </message>
    <message>
        <source>System Password：</source>
        <translation>系统密码：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Equipment Mode Management</source>
        <translation>设备预设管理</translation>
    </message>
    <message>
        <source>Mode Name：</source>
        <translation>预设名称：</translation>
    </message>
    <message>
        <source>Call Equipment Mode</source>
        <translation>调用设备预设</translation>
    </message>
    <message>
        <source>Save Equipment Mode</source>
        <translation>保存设备预设</translation>
    </message>
    <message>
        <source>Volume Management</source>
        <translation>音量管理</translation>
    </message>
    <message>
        <source>Computer Data Backup Mnagement</source>
        <translation>电脑数据备份管理</translation>
    </message>
    <message>
        <source>Save date in PC</source>
        <translation>保存数据到电脑</translation>
    </message>
    <message>
        <source>Upload date to Equipment</source>
        <translation>上传数据到设备</translation>
    </message>
    <message>
        <source>Print settings sheet…</source>
        <translation>打印设置表…</translation>
    </message>
    <message>
        <source>      Number</source>
        <translation>      编号</translation>
    </message>
    <message>
        <source>                   （Computer）Date Name</source>
        <translation>                   电脑数据文件名</translation>
    </message>
    <message>
        <source>Equipment  Management Code：</source>
        <translation>设备管理码：</translation>
    </message>
    <message>
        <source>Input UnLock Password：</source>
        <translation>输入解锁密码：</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Music Gain：</source>
        <translation>音乐增益：</translation>
    </message>
    <message>
        <source>MIC HPF：</source>
        <translation>话筒高通：</translation>
    </message>
    <message>
        <source>MIC Direct Level：</source>
        <translation>话筒直达电平：</translation>
    </message>
    <message>
        <source>Echo PRE Delay：</source>
        <translation>回声预延时：</translation>
    </message>
    <message>
        <source>Echo Delay Time：</source>
        <translation>回声延时：</translation>
    </message>
    <message>
        <source>Echo Repeat：</source>
        <translation>回声重复：</translation>
    </message>
    <message>
        <source>Echo R CH PRE Delay：</source>
        <translation>回声右声道预延时：</translation>
    </message>
    <message>
        <source>Echo R CH Delay Time：</source>
        <translation>回声右声道延时：</translation>
    </message>
    <message>
        <source>Reverb PRE Delay：</source>
        <translation>混响预延时：</translation>
    </message>
    <message>
        <source>Reverb Time：</source>
        <translation>混响时间：</translation>
    </message>
    <message>
        <source>Limit Level：</source>
        <translation>限幅电平：</translation>
    </message>
    <message>
        <source>Attack Time：</source>
        <translation>启动时间：</translation>
    </message>
    <message>
        <source>Release Time：</source>
        <translation>释放时间：</translation>
    </message>
    <message>
        <source>Ratio：</source>
        <translation>压缩比：</translation>
    </message>
    <message>
        <source>L CH Delay：</source>
        <translation>左声道延时：</translation>
    </message>
    <message>
        <source>R CH Delay：</source>
        <translation>右声道延时：</translation>
    </message>
    <message>
        <source>Delay：</source>
        <translation>延时：</translation>
    </message>
    <message>
        <source>HPF：</source>
        <translation>高通：</translation>
    </message>
    <message>
        <source>HPF Mode：</source>
        <translation>高通类型：</translation>
    </message>
    <message>
        <source>HPF Q：</source>
        <translation>高通Q值：</translation>
    </message>
    <message>
        <source>LPF：</source>
        <translation>低通：</translation>
    </message>
    <message>
        <source>LPF Mode：</source>
        <translation>低通类型：</translation>
    </message>
    <message>
        <source>LPF Q：</source>
        <translation>低通Q值：</translation>
    </message>
    <message>
        <source>Music HPF：</source>
        <translation>音乐高通：</translation>
    </message>
    <message>
        <source>Equipment Mode：</source>
        <translation>设备预设：</translation>
    </message>
    <message>
        <source>Run on the built-in virtual device instead of hardware.</source>
        <translation>使用内置虚拟设备代替硬件运行。</translation>
    </message>
    <message>
        <source>Without a window: connect, save the device&apos;s whole set as the mode file &lt;file&gt;, and end.</source>
        <translation>不打开窗口：连接设备，将设备的全部参数保存为模式文件 &lt;file&gt;，然后结束。</translation>
    </message>
    <message>
        <source>Without a window: check the mode file &lt;file&gt;, connect, upload it, read the device again and compare every value, and end.</source>
        <translation>不打开窗口：检查模式文件 &lt;file&gt;，连接设备并上传，再读回设备逐项比较，然后结束。</translation>
    </message>
    <message>
        <source>With --restore: upload the file even when values lie outside the ranges of their controls (the device may accept more than the panel knows).</source>
        <translation>与 --restore 一起：即使数值超出控件范围也上传文件（设备可能接受比面板所知更多的值）。</translation>
    </message>
    <message>
        <source>Send each transfer request on the link&apos;s 100 ms tick rather than as soon as the device has answered the one before, for a device that needs the time.</source>
        <translation>每个传输请求都在连接的 100 ms 节拍上发送，而不是在设备应答上一个请求后立即发送，适用于需要更多时间的设备。</translation>
    </message>
    <message>
        <source>Append every line of the diagnostic log to &lt;file&gt; as it is written, each with its time stamp (for support).</source>
        <translation>将诊断日志的每一行连同时间戳随时追加到 &lt;file&gt;（供技术支持使用）。</translation>
    </message>
    <message>
        <source>Show every text in &lt;language&gt;: original, en or zh_CN (the window remembers the choice).</source>
        <translation>以 &lt;language&gt; 显示所有文字：original、en 或 zh_CN（窗口会记住此选择）。</translation>
    </message>
    <message>
        <source> (--help lists the options)</source>
        <translation>（--help 列出所有选项）</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (--help lists the options)</source>
        <translation>多余的参数 &apos;%1&apos;（--help 列出所有选项）</translation>
    </message>
    <message>
        <source>--backup and --restore exclude each other.</source>
        <translation>--backup 与 --restore 不能同时使用。</translation>
    </message>
    <message>
        <source>--demo opens a window; give --port instead.</source>
        <translation>--demo 会打开窗口；请改用 --port。</translation>
    </message>
    <message>
        <source>--backup and --restore need a file name.</source>
        <translation>--backup 和 --restore 需要文件名。</translation>
    </message>
    <message>
        <source>--force goes with --restore only.</source>
        <translation>--force 只能与 --restore 一起使用。</translation>
    </message>
    <message>
        <source>--language %1: one of original, en and zh_CN.</source>
        <translation>--language %1：可选 original、en 或 zh_CN。</translation>
    </message>
    <message>
        <source>Control panel of the digital audio effect processor. Without options it lists the system&apos;s serial ports and connects to the first one where the device answers.

--backup and --restore run without a window (no display needed), print one line of progress or error at a time on stderr and end with the exit status
%1
Any other run ends with 0, or with 1 for wrong options.</source>
        <translation>数字音频效果处理器的控制面板。不带选项时，它列出系统的串口，并连接到第一个有设备应答的串口。

--backup 和 --restore 不打开窗口运行（无需显示器），在 stderr 上每次输出一行进度或错误，并以如下退出状态结束
%1
其他运行以 0 结束，选项错误时以 1 结束。</translation>
    </message>
    <message>
        <source>0 done, 1 wrong options, 2 no device answered or the link was lost, 3 the file to restore is missing or damaged (the device is left alone), 4 the device holds other values than the file, 5 the backup file could not be written, 6 the file to restore holds values outside the ranges of their controls (the device is left alone; --force uploads it all the same).</source>
        <translation>0 完成，1 选项错误，2 没有设备应答或连接中断，3 要恢复的文件不存在或已损坏（设备保持不变），4 设备中的数值与文件不同，5 无法写入备份文件，6 要恢复的文件中有超出控件范围的数值（设备保持不变；--force 仍会上传）。</translation>
    </message>
    <message>
        <source>EQ Type</source>
        <translation>均衡类型</translation>
    </message>
    <message>
        <source>Gain(dB)</source>
        <translation>增益(dB)</translation>
    </message>
    <message>
        <source>Fre(Hz)</source>
        <translation>频率(Hz)</translation>
    </message>
    <message>
        <source>Music Input</source>
        <translation>音乐输入</translation>
    </message>
    <message>
        <source>Import filters…</source>
        <translation>导入滤波器…</translation>
    </message>
    <message>
        <source>Export filters…</source>
        <translation>导出滤波器…</translation>
    </message>
    <message>
        <source>Filter text (*.txt);;All files (*)</source>
        <translation>滤波器文本 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Import filters</source>
        <translation>导入滤波器</translation>
    </message>
    <message>
        <source>Export filters</source>
        <translation>导出滤波器</translation>
    </message>
    <message>
        <source>Print settings sheet</source>
        <translation>打印设置表</translation>
    </message>
    <message>
        <source>no reply within 1.1 s: the transfers of this connection keep to the 100 ms steps</source>
        <translation>1.1 秒内无应答：本次连接的传输改按 100 ms 节拍进行</translation>
    </message>
    <message>
        <source>duplicate reply dropped: %1 while waiting for %2</source>
        <translation>丢弃重复应答：%1，正在等待 %2</translation>
    </message>
    <message>
        <source>stray reply dropped: %1 while waiting for %2</source>
        <translation>丢弃无关应答：%1，正在等待 %2</translation>
    </message>
    <message>
        <source>校验数据匹配不一致:%1得到的验证数据：%2</source>
        <translation>校验数据不一致：计算得到 %1，收到 %2</translation>
    </message>
    <message>
        <source>接收到的错误数据：</source>
        <translation>接收到的错误数据：</translation>
    </message>
    <message>
        <source>preset name ignored: no name request waits (name slot %1)</source>
        <translation>忽略预设名称：没有等待中的名称请求（名称位置 %1）</translation>
    </message>
    <message>
        <source>system reply ignored: %1:%2 carries %3 of %4 bytes</source>
        <translation>忽略系统应答：%1:%2 只带有 %4 字节中的 %3 字节</translation>
    </message>
    <message>
        <source>unfinished unit dropped after %1 ms without bytes: %2</source>
        <translation>%1 ms 内无数据，丢弃未完成的数据单元：%2</translation>
    </message>
    <message>
        <source> and %1 bytes of its body</source>
        <translation>，以及其数据体的 %1 字节</translation>
    </message>
    <message>
        <source>frame too short: </source>
        <translation>数据帧过短：</translation>
    </message>
    <message>
        <source>%1 queue full: a waiting write was overwritten</source>
        <translation>%1 队列已满：一条等待中的写入被覆盖</translation>
    </message>
    <message>
        <source>write failed: </source>
        <translation>写入失败：</translation>
    </message>
    <message>
        <source>band write not sent: %1 is no field of an equaliser band</source>
        <translation>未发送频段写入：%1 不是均衡频段的字段</translation>
    </message>
    <message>
        <source>digit string not sent to %1: it holds a character other than 0 to 9</source>
        <translation>未向 %1 发送数字串：其中含有 0 到 9 以外的字符</translation>
    </message>
    <message>
        <source>searching for the device on %1</source>
        <translation>正在 %1 上搜索设备</translation>
    </message>
    <message>
        <source>the device answered on %1; downloading its set</source>
        <translation>设备在 %1 上应答；正在下载其参数</translation>
    </message>
    <message>
        <source>uploading the file&apos;s set</source>
        <translation>正在上传文件中的参数</translation>
    </message>
    <message>
        <source>reading the device again</source>
        <translation>正在重新读取设备</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1：文件夹 %2 不存在</translation>
    </message>
    <message>
        <source>saved %1 values to %2</source>
        <translation>已将 %1 个数值保存到 %2</translation>
    </message>
    <message>
        <source>and %1 more cells</source>
        <translation>另有 %1 个单元</translation>
    </message>
    <message>
        <source>the device holds other values than %1 in %2 cells</source>
        <translation>设备中有 %2 个单元的数值与 %1 不同</translation>
    </message>
    <message>
        <source>%1: file %2, device %3</source>
        <translation>%1：文件 %2，设备 %3</translation>
    </message>
    <message>
        <source>%1: %2 values outside the ranges of their controls, restored all the same (--force)</source>
        <translation>%1：%2 个数值超出控件范围，仍已恢复（--force）</translation>
    </message>
    <message>
        <source>%1: %2 values outside the ranges of their controls; the device is left alone (--force restores it all the same)</source>
        <translation>%1：%2 个数值超出控件范围；设备保持不变（--force 仍会恢复）</translation>
    </message>
    <message>
        <source>%1: %2 values, good</source>
        <translation>%1：%2 个数值，完好</translation>
    </message>
    <message>
        <source>the device holds every value of %1</source>
        <translation>设备中的数值与 %1 完全一致</translation>
    </message>
    <message>
        <source>In Manual the Music equaliser follows the device&apos;s own controls.</source>
        <translation>手动模式下，音乐均衡跟随设备自身的控制。</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1
%2
Nothing was changed.</source>
        <translation>%1
%2
未做任何更改。</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>not a network address of the form tcp://HOST:PORT</source>
        <translation>不是 tcp://主机:端口 形式的网络地址</translation>
    </message>
    <message>
        <source>the connection could not be started</source>
        <translation>无法开始连接</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>连接被拒绝</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>找不到主机</translation>
    </message>
    <message>
        <source>the other end closed the connection</source>
        <translation>对方关闭了连接</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>network unreachable</source>
        <translation>网络不可达</translation>
    </message>
    <message>
        <source>the host name is still being looked up</source>
        <translation>仍在查找主机名</translation>
    </message>
    <message>
        <source>the connection is still being made</source>
        <translation>连接仍在建立中</translation>
    </message>
    <message>
        <source>The connection could not be started: %1.
Press Connect to try again.</source>
        <translation>无法开始连接：%1。
请按“连接”重试。</translation>
    </message>
    <message>
        <source>an unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>phase</source>
        <translation>相位</translation>
    </message>
    <message>
        <source>gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>%1 band %2 %3</source>
        <translation>%1 第%2段 %3</translation>
    </message>
    <message>
        <source>band %1</source>
        <translation>第%1段</translation>
    </message>
    <message>
        <source>%1 value(s)</source>
        <translation>%1 个数值</translation>
    </message>
    <message>
        <source>shelving Q</source>
        <translation>搁架 Q 值</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>回声</translation>
    </message>
    <message>
        <source>Reverb</source>
        <translation>混响</translation>
    </message>
    <message>
        <source>%1, phase</source>
        <translation>%1，相位</translation>
    </message>
    <message>
        <source>band %1, %2</source>
        <translation>第%1段，%2</translation>
    </message>
    <message>
        <source>%1, %2 outside %3</source>
        <translation>%1，%2 超出 %3</translation>
    </message>
    <message>
        <source>its range</source>
        <translation>其范围</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>通道 %1</translation>
    </message>
    <message>
        <source>Try only this port (repeatable, tried in order): a serial device such as /dev/ttyUSB0, or tcp://HOST:PORT (also socket://HOST:PORT) for a serial line passed through a network socket.</source>
        <translation>只尝试此端口（可重复，按顺序尝试）：串口设备如 /dev/ttyUSB0，或 tcp://HOST:PORT（也可写作 socket://HOST:PORT），用于经网络套接字转接的串行线路。</translation>
    </message>
    <message>
        <source>Forget what the panel remembers between runs (the window&apos;s place and size, the page last shown, --paced-link, the port where the device last answered) and start with the defaults.</source>
        <translation>忘记面板在两次运行之间记住的内容（窗口的位置和大小、上次显示的页面、--paced-link、设备上次应答的端口），以默认值启动。</translation>
    </message>
    <message>
        <source>%1 answers again</source>
        <translation>%1 重新应答</translation>
    </message>
    <message>
        <source>link lost: %1 is gone; waiting for it to come back</source>
        <translation>连接中断：%1 已消失；正在等待其恢复</translation>
    </message>
    <message>
        <source>%1 is not present on this computer</source>
        <translation>此计算机上没有 %1</translation>
    </message>
    <message>
        <source>access denied: another program may be using %1</source>
        <translation>拒绝访问：可能有其他程序正在使用 %1</translation>
    </message>
    <message>
        <source>Windows refused to open %1 (error %2)</source>
        <translation>Windows 拒绝打开 %1（错误 %2）</translation>
    </message>
    <message>
        <source>%1 opens now: it was busy a moment ago</source>
        <translation>%1 现在可以打开：它刚才正忙</translation>
    </message>
    <message>
        <source>Another device answered on %1: its identity is %2, the lost one&apos;s was %3.
Send it the %4 made while the link was down?
No keeps the values of the device.</source>
        <translation>另一台设备在 %1 上应答：其标识为 %2，断开的设备标识为 %3。
是否将连接中断期间所做的 %4发送给它？
选择“否”则保留该设备的数值。</translation>
    </message>
    <message>
        <source>Waiting for the device…</source>
        <translation>正在等待设备…</translation>
    </message>
    <message>
        <source>settings file %1 is damaged; starting with the defaults</source>
        <translation>设置文件 %1 已损坏；以默认设置启动</translation>
    </message>
    <message>
        <source>settings file %1 cannot be read; starting with the defaults</source>
        <translation>无法读取设置文件 %1；以默认设置启动</translation>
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
        <translation>用法：dsp-modefile [--language original|en|zh_CN] 命令 [参数]
查看面板的模式文件（*.Nddt），检查它们，并把编辑过的转储打包成文件。

命令：
  show FILE              按窗口的显示列出每项设置：页面、行、数值和单位
  diff A B               列出两个模式文件中不同的设置
  dump FILE              列出文件头代码、每个数值一行、行数和校验和
  check FILE             给出结论，并列出超出控件范围的数值
  pack DUMPFILE OUTFILE  由 dump 输出的文本写出模式文件
</translation>
    </message>
    <message>
        <source>  sheet FILE OUT.pdf     write the settings sheet to print: curves and tables, A4 PDF
</source>
        <translation>  sheet FILE OUT.pdf     写出可打印的设置表：曲线和表格，A4 PDF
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
                         由 REW / Equalizer APO 滤波器文本设置一个通道的均衡频段
  eq-export FILE CHANNEL 以该滤波器文本列出一个通道的均衡频段

“dsp-modefile 命令 --help”说明一个命令。退出状态：0 正常，1 文件损坏或无法读取，
2 用法错误，3（check）有数值超出控件范围；
diff：0 相同，1 不同，2 出错。
--language 以英文或中文显示这些文字以及 show、diff 和 sheet 输出的名称和数值（“original”为默认，
即窗口最初的文字）；dump、pack 和 eq-export 的输出从不改变。
</translation>
    </message>
    <message>
        <source>%1: cannot read</source>
        <translation>%1：无法读取</translation>
    </message>
    <message>
        <source>unknown channel &apos;%1&apos;; one of:</source>
        <translation>未知通道“%1”；可选：</translation>
    </message>
    <message>
        <source>%1: %2; %3 left unchanged</source>
        <translation>%1：%2；%3 未改动</translation>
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
        <translation>用法：dsp-modefile show FILE
按主窗口的显示列出模式文件的每项设置，每行一项：页面（含 MIC 组或效果列，设置的 Disco
副本标为“Disco”）、行标题或频段及字段，以及带单位的数值，例如
  超低音输出, 限幅电平, -14 dBu
  音乐, 第3段，频率, 250.0 Hz
超出控件范围的数值显示为其数字并加标记：
  音乐, 第3段，频率, 65304（超出 0 至 361）
退出状态：文件正常为 0（无论有无标记的数值）；文件损坏为 1，原因输出到 stderr。
</translation>
    </message>
    <message>
        <source>usage: dsp-modefile diff A B
Prints the settings in which the mode files A and B differ, named as &apos;show&apos; names them, one
a line: the name, the value in A, &quot; -&gt; &quot;, the value in B.
Exit status 0 when they hold the same settings, 1 when they differ, 2 when a file is damaged
or unreadable (the reason on stderr).
</source>
        <translation>用法：dsp-modefile diff A B
列出模式文件 A 与 B 中不同的设置，名称与 show 相同，每行一项：名称、A 中的值、&quot; -&gt; &quot;、
B 中的值。
退出状态：设置相同为 0，不同为 1，有文件损坏或无法读取为 2（原因输出到 stderr）。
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
        <translation>用法：dsp-modefile dump FILE
列出模式文件的内容，每行一项：
  model N                机型代码（本面板为 177）
  second N               第二个文件头代码
  CHANNEL COLUMN VALUE   文件中每个数值行一行，按文件顺序
  count N valid|invalid  行数校验
  checksum N valid|invalid
退出状态：文件正常为 0；文件损坏为 1，原因输出到 stderr。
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
        <translation>用法：dsp-modefile check FILE
输出“good”、“damaged”或“out of range”。文件损坏的原因输出到 stderr；超出控件范围的
每个数值也输出到 stderr，每行一个：
  dsp-modefile: FILE: 音乐, 第3段，频率，65304 超出 0 至 361
退出状态：文件正常为 0，文件损坏为 1，文件正常但有数值超出范围为 3（面板不加 --force
时拒绝恢复它）。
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
        <translation>用法：dsp-modefile pack DUMPFILE OUTFILE
把 DUMPFILE（dump 输出的格式）描述的模式文件写入 OUTFILE 并替换它。行数和校验和由程序计算，
因此可以编辑、添加或删除数值；空行和以“#”开头的行被跳过。打包一个文件的转储会逐字节
得到原文件。面板会拒绝的文件（其他机型代码、通道 0 到 8 以外的单元）不会被写出。
退出状态：写出为 0，否则为 1。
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
        <translation>用法：dsp-modefile sheet FILE OUT.pdf
把模式文件的设置表写入 OUT.pdf（A4）并替换它：先是标题栏，然后每个通道组一页（Music Sing、
Music Disco、MIC A、MIC B、Effect、Main、Center、SUB、SUR），含窗口所画的均衡曲线、频段表、
滤波器和其他设置，名称和文字与 show 相同。
退出状态：写出为 0；文件损坏为 1（原因输出到 stderr，不写出任何内容）。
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
        <translation>用法：dsp-modefile eq-import FILE CHANNEL FILTERS.txt
由 Room EQ Wizard 导出（“Generic”）或 Equalizer APO 读取的滤波器文本设置模式文件中一个通道的
均衡频段，并就地重写文件；其他数值不变。CHANNEL 为 music、music-disco、mic-a、mic-b、echo、
main、sub、center、sur 之一。
每个 ON 滤波器占用下一个频段：PK 为峰值频段，LS/LSC 为低架，HS/HSC 为高架，每个数值取其刻度
上最接近的一级；剩余频段设为平直。输出超出刻度端点而被设置的值、所要求的响应与各级给出的
响应之间以 dB 计的最大差值，以及 Preamp（从不应用）。ON 滤波器多于通道的频段数、其他滤波器
类型或无法读取的行会使文本被拒绝：原因和行号输出到 stderr，文件保持原样。
退出状态：写出为 0；文本被拒绝或文件损坏、无法写入为 1。
</translation>
    </message>
    <message>
        <source>usage: dsp-modefile eq-export FILE CHANNEL
Prints the equaliser bands of one channel of the mode file as filter text that Room EQ Wizard
and Equalizer APO read, one line per band:
  Filter 1: ON PK Fc 63.5 Hz Gain -5.2 dB Q 4.30
CHANNEL as for eq-import. Exit status 0; 1 for a damaged file.
</source>
        <translation>用法：dsp-modefile eq-export FILE CHANNEL
以 Room EQ Wizard 和 Equalizer APO 可读的滤波器文本列出模式文件中一个通道的均衡频段，
每个频段一行：
  Filter 1: ON PK Fc 63.5 Hz Gain -5.2 dB Q 4.30
CHANNEL 与 eq-import 相同。退出状态：0；文件损坏为 1。
</translation>
    </message>
    <message>
        <source>--language needs a value: original, en or zh_CN</source>
        <translation>--language 需要一个值：original、en 或 zh_CN</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos;; one of: original, en, zh_CN</source>
        <translation>未知语言“%1”；可选：original、en、zh_CN</translation>
    </message>
    <message>
        <source>this build shows its texts as written only; --language takes original, not &apos;%1&apos;</source>
        <translation>此版本只按原文显示文字；--language 只接受 original，不接受“%1”</translation>
    </message>
    <message>
        <source>%1 takes %2 argument, not %3</source>
        <translation>%1 需要 %2 个参数，而不是 %3 个</translation>
    </message>
    <message>
        <source>%1 takes %2 arguments, not %3</source>
        <translation>%1 需要 %2 个参数，而不是 %3 个</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未给出命令</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>%1 (outside %2)</source>
        <translation>%1（超出 %2）</translation>
    </message>
    <message>
        <source>the file cannot be created</source>
        <translation>无法创建文件</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>无法写入文件</translation>
    </message>
    <message>
        <source>the file cannot be flushed to disk</source>
        <translation>无法将文件写入磁盘</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>%1: field %2 is missing or not an integer</source>
        <translation>%1：第 %2 个字段缺失或不是整数</translation>
    </message>
    <message>
        <source>Mode file: %1</source>
        <translation>模式文件：%1</translation>
    </message>
    <message>
        <source>%1 is not hexadecimal text</source>
        <translation>%1 不是十六进制文本</translation>
    </message>
    <message>
        <source>the file has %1 lines, fewer than its two header lines</source>
        <translation>文件只有 %1 行，少于两行文件头</translation>
    </message>
    <message>
        <source>model code %1, expected %2</source>
        <translation>型号代码为 %1，应为 %2</translation>
    </message>
    <message>
        <source>%1: count %2, the file has %3</source>
        <translation>%1：计数为 %2，文件实有 %3</translation>
    </message>
    <message>
        <source>%1: channel %2, column %3 lies outside the channels 0 to %4 of a mode file</source>
        <translation>%1：通道 %2、第 %3 列超出模式文件的通道范围 0 至 %4</translation>
    </message>
    <message>
        <source>%1: checksum %2, the values give %3</source>
        <translation>%1：校验和为 %2，按数值计算应为 %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>%1 bytes, larger than any mode file</source>
        <translation>%1 字节，超过任何模式文件的大小</translation>
    </message>
    <message>
        <source>line %1: %2 %3%4 is past the scale, set to %5%4</source>
        <translation>第 %1 行：%2 %3%4 超出刻度范围，已设为 %5%4</translation>
    </message>
    <message>
        <source>more ON filters than the channel&apos;s %1 bands</source>
        <translation>ON 滤波器多于该通道的 %1 个频段</translation>
    </message>
    <message>
        <source>%1 of %2 bands set from the filters; the others set flat.</source>
        <translation>%2 个频段中有 %1 个按滤波器设置；其余设为平直。</translation>
    </message>
    <message>
        <source>Largest difference from the filters asked for: %1 dB.</source>
        <translation>与所要求滤波器的最大差值：%1 dB。</translation>
    </message>
    <message>
        <source>Preamp %1 dB not applied: set the channel&apos;s level by hand.</source>
        <translation>前级增益 %1 dB 未应用：请手动设置该通道的电平。</translation>
    </message>
    <message>
        <source>no filter type after ON</source>
        <translation>ON 之后缺少滤波器类型</translation>
    </message>
    <message>
        <source>filter type %1 cannot be imported (only PK, LS, LSC, HS and HSC)</source>
        <translation>无法导入滤波器类型 %1（仅支持 PK、LS、LSC、HS 和 HSC）</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos;</source>
        <translation>意外的“%1”</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 重复给出</translation>
    </message>
    <message>
        <source>no number after %1</source>
        <translation>%1 之后缺少数值</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>“%1”不是数值</translation>
    </message>
    <message>
        <source>no Fc</source>
        <translation>缺少 Fc</translation>
    </message>
    <message>
        <source>no Gain</source>
        <translation>缺少 Gain</translation>
    </message>
    <message>
        <source>Fc must be above 0 Hz</source>
        <translation>Fc 必须大于 0 Hz</translation>
    </message>
    <message>
        <source>Q must be above 0</source>
        <translation>Q 必须大于 0</translation>
    </message>
    <message>
        <source>a PK filter needs a Q</source>
        <translation>PK 滤波器需要 Q 值</translation>
    </message>
    <message>
        <source>a Preamp line holds one number and dB</source>
        <translation>Preamp 行只能包含一个数值和 dB</translation>
    </message>
    <message>
        <source>ON or OFF expected after the colon</source>
        <translation>冒号之后应为 ON 或 OFF</translation>
    </message>
    <message>
        <source>not a Filter or Preamp line</source>
        <translation>不是 Filter 或 Preamp 行</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>link lost: the device on %1 does not answer; waiting for it</source>
        <translation>连接中断：%1 上的设备没有应答；正在等待它</translation>
    </message>
    <message>
        <source>Waiting for the device… %1 not on the device</source>
        <translation>正在等待设备… %1未在设备上</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>%1 of %2 bands set from the filters.</source>
        <translation>%2 个频段中有 %1 个按滤波器设置。</translation>
    </message>
    <message>
        <source>缓存长度K:C:L=%1 %1 %2</source>
        <extracomment>The bytes that arrived with this receive event (%1), and the frame body&apos;s length (%2).</extracomment>
        <translation>接收缓存：到达 %1 字节；读取 %2 字节的帧数据</translation>
    </message>
    <message>
        <source>2:%1 %2</source>
        <extracomment>The band writes waiting, this one included (%1), and the band sent, counted from 0 (%2) and from 1 (%3).</extracomment>
        <translation>频段队列：等待 %1 个频段写入；现发送第 %3 段</translation>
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
        <translation>关</translation>
    </message>
    <message>
        <source>12dB</source>
        <translation>12 dB/倍频程</translation>
    </message>
    <message>
        <source>24dB</source>
        <translation>24 dB/倍频程</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>spare cell past the block</source>
        <translation>块尾备用单元</translation>
    </message>
    <message>
        <source>unused setting %1</source>
        <translation>未用设置 %1</translation>
    </message>
    <message>
        <source>%1Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Settings sheet</source>
        <translation>设置表</translation>
    </message>
    <message>
        <source>Settings of: %1</source>
        <translation>设置来源：%1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>日期：%1</translation>
    </message>
    <message>
        <source>Device identity: %1</source>
        <translation>设备标识：%1</translation>
    </message>
    <message>
        <source>Program: %1 %2</source>
        <translation>程序：%1 %2</translation>
    </message>
    <message>
        <source>%1 · %2 · page %3 of %4</source>
        <translation>%1 · %2 · 第 %3 页，共 %4 页</translation>
    </message>
    <message>
        <source>Equaliser</source>
        <translation>均衡器</translation>
    </message>
    <message>
        <source>band</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>滤波器</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>%1: cannot write (%2)</source>
        <translation>%1：无法写入（%2）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1dB
Q:%2
%3Hz</source>
        <translation>%1 dB
Q值: %2
%3 Hz</translation>
    </message>
    <message>
        <source>Without a window: with --serve, serve the device of each --port (devices 1, 2, ... in the order given) until the program is asked to end.</source>
        <translation>不打开窗口：与 --serve 一起，为每个 --port 的设备提供服务（按给出的顺序编号为设备 1、2……），直到程序被要求结束。</translation>
    </message>
    <message>
        <source>With --serve on an address other machines reach: the file holding the token clients send (without it, one is made and kept in the configuration folder).</source>
        <translation>与 --serve 一起且地址可被其他机器访问时：存放客户端所发送令牌的文件（不给出时，会生成一个并保存在配置文件夹中）。</translation>
    </message>
    <message>
        <source>--serve excludes --backup and --restore.</source>
        <translation>--serve 不能与 --backup 和 --restore 同时使用。</translation>
    </message>
    <message>
        <source>--serve %1: give [ADDRESS:]PORT, such as 8080 or 192.168.1.20:8080.</source>
        <translation>--serve %1：请给出 [地址:]端口，例如 8080 或 192.168.1.20:8080。</translation>
    </message>
    <message>
        <source>--headless and --serve go together, with one --port per device.</source>
        <translation>--headless 与 --serve 须一起使用，每台设备一个 --port。</translation>
    </message>
    <message>
        <source>--token-file goes with --serve only.</source>
        <translation>--token-file 只能与 --serve 一起使用。</translation>
    </message>
    <message>
        <source>no token for the server: %1</source>
        <translation>服务器没有令牌：%1</translation>
    </message>
    <message>
        <source>clients send the token %1 (kept in %2)</source>
        <translation>客户端须发送令牌 %1（保存在 %2）</translation>
    </message>
    <message>
        <source>the server did not start: %1</source>
        <translation>服务器未能启动：%1</translation>
    </message>
    <message>
        <source>device %1 read on %2</source>
        <translation>已在 %2 上读取设备 %1</translation>
    </message>
    <message>
        <source>Serve the JSON API and live events on [&lt;address&gt;:]&lt;port&gt; (127.0.0.1 unless an address is given; any other address needs a token): the window&apos;s device, or with --headless the device of each --port.</source>
        <translation>在 [&lt;address&gt;:]&lt;port&gt; 上提供 JSON 接口和实时事件（未给出地址时为 127.0.0.1；其他地址都需要令牌）：窗口的设备，或与 --headless 一起时每个 --port 的设备。</translation>
    </message>
    <message>
        <source>the web remote is at %1</source>
        <translation>网页遥控在 %1</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>设备标识</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Pending changes</source>
        <translation>待发送的更改</translation>
    </message>
    <message>
        <source>Last backup</source>
        <translation>上次备份</translation>
    </message>
    <message>
        <source>never</source>
        <translation>从未</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Equaliser curve</source>
        <translation>均衡曲线</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>令牌</translation>
    </message>
    <message>
        <source>Enter the token the server printed at its start.</source>
        <translation>请输入服务器启动时显示的令牌。</translation>
    </message>
    <message>
        <source>The token was refused: enter it again.</source>
        <translation>令牌被拒绝：请重新输入。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>The device&apos;s keys are locked.</source>
        <translation>设备按键已锁定。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>密码错误。</translation>
    </message>
    <message>
        <source>Too many attempts: wait a minute.</source>
        <translation>尝试次数过多：请稍等一分钟。</translation>
    </message>
    <message>
        <source>User level</source>
        <translation>用户级别</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>提升</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>降低</translation>
    </message>
    <message>
        <source>Changed elsewhere while you were editing: now %1.</source>
        <translation>编辑期间已在别处更改：现在为 %1。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Waiting for the server…</source>
        <translation>正在等待服务器…</translation>
    </message>
    <message>
        <source>one step less</source>
        <translation>减少一步</translation>
    </message>
    <message>
        <source>one step more</source>
        <translation>增加一步</translation>
    </message>
    <message>
        <source>the Host is not this server</source>
        <translation>Host 不是本服务器</translation>
    </message>
    <message>
        <source>requests from another origin are refused</source>
        <translation>拒绝来自其他来源的请求</translation>
    </message>
    <message>
        <source>a valid bearer token is needed</source>
        <translation>需要有效的 Bearer 令牌</translation>
    </message>
    <message>
        <source>the body is larger than 1 MB</source>
        <translation>请求内容超过 1 MB</translation>
    </message>
    <message>
        <source>a write needs Content-Type: application/json</source>
        <translation>写入请求需要 Content-Type: application/json</translation>
    </message>
    <message>
        <source>no such resource</source>
        <translation>没有此资源</translation>
    </message>
    <message>
        <source>give either &quot;step&quot; or &quot;value&quot;</source>
        <translation>请给出 &quot;step&quot; 或 &quot;value&quot; 之一</translation>
    </message>
    <message>
        <source>&quot;step&quot; is a whole number</source>
        <translation>&quot;step&quot; 须为整数</translation>
    </message>
    <message>
        <source>the step is outside the parameter&apos;s range</source>
        <translation>该步值超出参数范围</translation>
    </message>
    <message>
        <source>&quot;value&quot; is a number</source>
        <translation>&quot;value&quot; 须为数字</translation>
    </message>
    <message>
        <source>this parameter takes a step, not a value</source>
        <translation>此参数只接受步值，不接受数值</translation>
    </message>
    <message>
        <source>the value is outside the parameter&apos;s range</source>
        <translation>该数值超出参数范围</translation>
    </message>
    <message>
        <source>the device has not been connected yet</source>
        <translation>设备尚未连接过</translation>
    </message>
    <message>
        <source>the device&apos;s key lock holds the panel</source>
        <translation>设备的按键锁已锁定面板</translation>
    </message>
    <message>
        <source>the parameter has changed since that revision</source>
        <translation>该参数在此版本之后已被更改</translation>
    </message>
    <message>
        <source>If-Match holds no revision</source>
        <translation>If-Match 中没有版本号</translation>
    </message>
    <message>
        <source>the body is not a JSON object</source>
        <translation>请求内容不是 JSON 对象</translation>
    </message>
    <message>
        <source>the body is not a JSON list</source>
        <translation>请求内容不是 JSON 列表</translation>
    </message>
    <message>
        <source>each change is an object with an &quot;id&quot;</source>
        <translation>每项更改须为带 &quot;id&quot; 的对象</translation>
    </message>
    <message>
        <source>no such parameter</source>
        <translation>没有此参数</translation>
    </message>
    <message>
        <source>&quot;rev&quot; is a revision number</source>
        <translation>&quot;rev&quot; 须为版本号</translation>
    </message>
    <message>
        <source>this method is not offered here</source>
        <translation>此处不提供该方法</translation>
    </message>
    <message>
        <source>no such device</source>
        <translation>没有此设备</translation>
    </message>
    <message>
        <source>the device is not connected or busy</source>
        <translation>设备未连接或忙</translation>
    </message>
    <message>
        <source>give the &quot;password&quot; as a text</source>
        <translation>请以文本形式给出 &quot;password&quot;</translation>
    </message>
    <message>
        <source>too many password attempts; try again in a minute</source>
        <translation>密码尝试次数过多，请一分钟后再试</translation>
    </message>
    <message>
        <source>the password is wrong</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>the device did not finish the recall</source>
        <translation>设备未完成调用</translation>
    </message>
    <message>
        <source>give the &quot;name&quot; as a text</source>
        <translation>请以文本形式给出 &quot;name&quot;</translation>
    </message>
    <message>
        <source>the device did not acknowledge the save</source>
        <translation>设备未确认保存</translation>
    </message>
    <message>
        <source>no such preset</source>
        <translation>没有此预设</translation>
    </message>
    <message>
        <source>give the &quot;level&quot;: &quot;administrators&quot; or &quot;user&quot;</source>
        <translation>请给出 &quot;level&quot;：&quot;administrators&quot; 或 &quot;user&quot;</translation>
    </message>
    <message>
        <source>a listener on %1 needs a token</source>
        <translation>在 %1 上监听需要令牌</translation>
    </message>
    <message>
        <source>cannot listen on %1:%2</source>
        <translation>无法在 %1:%2 上监听</translation>
    </message>
    <message>
        <source>%1 holds no token</source>
        <translation>%1 中没有令牌</translation>
    </message>
    <message>
        <source>The change was refused: %1</source>
        <translation>更改被拒绝：%1</translation>
    </message>
    <message>
        <source>this channel has no equaliser</source>
        <translation>该通道没有均衡器</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>保存为预设</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>With --serve and --tls-key: serve HTTPS (and wss) with the PEM certificate in &lt;file&gt;.</source>
        <translation>与 --serve 和 --tls-key 一起使用：以 &lt;file&gt; 中的 PEM 证书提供 HTTPS（及 wss）服务。</translation>
    </message>
    <message>
        <source>With --tls-cert: the certificate&apos;s PEM private key.</source>
        <translation>与 --tls-cert 一起使用：证书的 PEM 私钥。</translation>
    </message>
    <message>
        <source>--tls-cert and --tls-key go together, with --serve.</source>
        <translation>--tls-cert 与 --tls-key 须同时给出，并与 --serve 一起使用。</translation>
    </message>
    <message>
        <source>no TLS for the server: %1</source>
        <translation>服务器无法启用 TLS：%1</translation>
    </message>
    <message>
        <source>serving %1 devices on %2://%3:%4/api/v1</source>
        <translation>正在 %2://%3:%4/api/v1 上提供 %1 台设备的服务</translation>
    </message>
    <message>
        <source>a file&apos;s upload needs Content-Type: application/octet-stream</source>
        <translation>文件上传需要 Content-Type: application/octet-stream</translation>
    </message>
    <message>
        <source>the file holds values outside the ranges of their controls; force=1 uploads it</source>
        <translation>文件中有数值超出其控件的范围；force=1 仍会上传</translation>
    </message>
    <message>
        <source>the link is not connected and idle</source>
        <translation>连接未建立或正忙</translation>
    </message>
    <message>
        <source>the device did not finish the upload</source>
        <translation>设备未完成上传</translation>
    </message>
    <message>
        <source>the link was lost during the upload</source>
        <translation>上传过程中连接中断</translation>
    </message>
    <message>
        <source>another transfer came between the upload and its read-back</source>
        <translation>上传与回读之间插入了另一次传输</translation>
    </message>
    <message>
        <source>the device holds other values than the file</source>
        <translation>设备中的数值与文件不同</translation>
    </message>
    <message>
        <source>%1 holds no PEM certificate</source>
        <translation>%1 中没有 PEM 证书</translation>
    </message>
    <message>
        <source>%1 holds no PEM private key without a passphrase</source>
        <translation>%1 中没有无口令的 PEM 私钥</translation>
    </message>
    <message>
        <source>this parameter needs the user level Administrators</source>
        <translation>此参数需要管理员级别</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>主音量</translation>
    </message>
    <message>
        <source>0 done (also a change held for a device whose link is down), 1 a command line it cannot use (an unknown or ambiguous name, no such device or preset), 2 no answer from the server or the device&apos;s link is not up, 3 the file to restore is missing or no mode file, 4 the device holds other values than the file, 5 the backup file could not be written, 6 the file to restore holds values outside the ranges of their controls (--force restores it all the same), 7 access refused (a missing or wrong token, the key lock, Administrators needed, a wrong password), 8 the value is outside the parameter&apos;s range.</source>
        <translation>0 完成（设备连接断开时暂存的修改也算完成），1 无法使用的命令行（名称未知或有歧义、没有该设备或预设），2 服务器无应答或设备连接未建立，3 要恢复的文件不存在或不是模式文件，4 设备保存的值与文件不同，5 无法写入备份文件，6 要恢复的文件含有超出控件范围的值（--force 仍然恢复），7 拒绝访问（令牌缺失或错误、键盘锁、需要管理员权限、密码错误），8 数值超出参数范围。</translation>
    </message>
    <message>
        <source>The server&apos;s address (default http://127.0.0.1:8080), as dsp-panel --serve names it: http://HOST:PORT or HOST:PORT.</source>
        <translation>服务器地址（默认 http://127.0.0.1:8080），与 dsp-panel --serve 所示相同：http://主机:端口 或 主机:端口。</translation>
    </message>
    <message>
        <source>The file whose first line is the server&apos;s token (without it, the environment variable DSP_TOKEN holds it, if the server wants one).</source>
        <translation>第一行为服务器令牌的文件（未给出时，若服务器需要令牌，则取自环境变量 DSP_TOKEN）。</translation>
    </message>
    <message>
        <source>The device served as &lt;id&gt; (default 1).</source>
        <translation>以 &lt;id&gt; 提供的设备（默认 1）。</translation>
    </message>
    <message>
        <source>Print the server&apos;s JSON instead of the texts (watch: one message a line), for scripts.</source>
        <translation>输出服务器的 JSON 而不是文字（watch：每行一条消息），供脚本使用。</translation>
    </message>
    <message>
        <source>With set: VALUE is the step the device stores.</source>
        <translation>与 set 一起使用：VALUE 为设备保存的步进值。</translation>
    </message>
    <message>
        <source>With restore: upload the file even when values lie outside the ranges of their controls.</source>
        <translation>与 restore 一起使用：即使有值超出控件范围也上传文件。</translation>
    </message>
    <message>
        <source>Show every text in &lt;language&gt;: original, en or zh_CN (without it, the language dsp-panel remembers).</source>
        <translation>以 &lt;language&gt; 显示所有文字：original、en 或 zh_CN（未给出时使用 dsp-panel 记住的语言）。</translation>
    </message>
    <message>
        <source>list | get NAME | set NAME VALUE | preset N | backup FILE | restore FILE | watch</source>
        <translation>list | get 名称 | set 名称 值 | preset 编号 | backup 文件 | restore 文件 | watch</translation>
    </message>
    <message>
        <source>give a command: list, get, set, preset, backup, restore or watch (--help lists them)</source>
        <translation>请给出命令：list、get、set、preset、backup、restore 或 watch（--help 列出这些命令）</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (--help lists the commands)</source>
        <translation>未知命令“%1”（--help 列出所有命令）</translation>
    </message>
    <message>
        <source>usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>--step goes with set only.</source>
        <translation>--step 只能与 set 一起使用。</translation>
    </message>
    <message>
        <source>--force goes with restore only.</source>
        <translation>--force 只能与 restore 一起使用。</translation>
    </message>
    <message>
        <source>preset %1: give the preset&apos;s number.</source>
        <translation>preset %1：请给出预设的编号。</translation>
    </message>
    <message>
        <source>--server %1: give http://HOST:PORT, such as http://127.0.0.1:8080.</source>
        <translation>--server %1：请给出 http://主机:端口，例如 http://127.0.0.1:8080。</translation>
    </message>
    <message>
        <source>the token file %1 cannot be read</source>
        <translation>无法读取令牌文件 %1</translation>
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
        <translation>在命令行中读取和设置 dsp-panel 所提供（dsp-panel --serve）的设备参数。

命令：
  list            所有参数及其值
  get 名称        一个参数的值
  set 名称 值     设置参数：值按显示的形式给出（-3、-3 dB、1.2k、80 Hz），或列表的某个选项，或与 --step 一起给出设备保存的步进值
  preset 编号     调用该预设，并等待重新读取设备
  backup 文件     将设备的整套参数保存为模式文件
  restore 文件    将模式文件写入设备，读回并逐一比较
  watch           逐条输出每个修改（名称、值、修改者），直到按 Ctrl+C

名称为 list 所列的参数名，或只有一个参数名以之开头的前缀（不区分大小写），或参数地址（0811）；若名称不符合任何参数或符合多个参数，则列出可能所指的名称。令牌从 --token-file 读取，否则取自环境变量 DSP_TOKEN。消息输出到 stderr；退出状态为
%1</translation>
    </message>
    <message>
        <source>no answer from %1: %2</source>
        <translation>%1 无应答：%2</translation>
    </message>
    <message>
        <source>%1 (%2 to %3)</source>
        <translation>%1（%2 至 %3）</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>另有 %1 个</translation>
    </message>
    <message>
        <source>&apos;%1&apos; begins several names; did you mean:</source>
        <translation>有多个名称以“%1”开头；您是指：</translation>
    </message>
    <message>
        <source>no parameter is named &apos;%1&apos;; did you mean:</source>
        <translation>没有名为“%1”的参数；您是指：</translation>
    </message>
    <message>
        <source>no parameter is named &apos;%1&apos; (list names them all)</source>
        <translation>没有名为“%1”的参数（list 列出所有参数）</translation>
    </message>
    <message>
        <source>the device&apos;s link is not up: the change is held and goes to the device once it is back</source>
        <translation>设备连接未建立：修改已暂存，连接恢复后发送到设备</translation>
    </message>
    <message>
        <source>preset %1 recalled; the device&apos;s values read again</source>
        <translation>已调用预设 %1；已重新读取设备的值</translation>
    </message>
    <message>
        <source>saved the device&apos;s set to %1</source>
        <translation>已将设备的整套参数保存到 %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>the device holds every value of %1 (%2 changed)</source>
        <translation>设备已保存 %1 的所有值（修改了 %2 个）</translation>
    </message>
    <message>
        <source>window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>client</source>
        <translation>客户端</translation>
    </message>
    <message>
        <source>device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>watching device %1 on %2 (Ctrl+C ends)</source>
        <translation>正在监视 %2 上的设备 %1（按 Ctrl+C 结束）</translation>
    </message>
    <message>
        <source>no such device: %1</source>
        <translation>没有该设备：%1</translation>
    </message>
    <message>
        <source>the server closed the events: %1</source>
        <translation>服务器关闭了事件连接：%1</translation>
    </message>
    <message>
        <source>%1 takes one of: %2</source>
        <translation>%1 取以下之一：%2</translation>
    </message>
    <message>
        <source>--step takes a whole number, not &apos;%1&apos;</source>
        <translation>--step 需要整数，而不是“%1”</translation>
    </message>
    <message>
        <source>%1 takes a whole number, not &apos;%2&apos;</source>
        <translation>%1 需要整数，而不是“%2”</translation>
    </message>
    <message>
        <source>%1 takes a number such as %2, not &apos;%3&apos;</source>
        <translation>%1 需要数值（例如 %2），而不是“%3”</translation>
    </message>
    <message>
        <source>%1 is set in %2, not &apos;%3&apos;</source>
        <translation>%1 的单位是 %2，而不是“%3”</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示本帮助。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>显示本帮助及 Qt 自身的选项。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本。</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知选项 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知选项：%1。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; 后缺少值。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; 后有多余的值。</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutBox</name>
    <message>
        <source>关于 Tessarin</source>
        <translation>About Tessarin</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Tessarin %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;为拟静力往复加载试验生成加载制度。&lt;/p&gt;&lt;p&gt;版权所有 © 2026 Tessarin 开发者，以 MIT 许可证发布；所用的第三方软件各依其许可证。&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;&lt;p&gt;基于 Qt %3（运行于 Qt %4）。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tessarin %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Loading protocols for quasi-static cyclic tests.&lt;/p&gt;&lt;p&gt;Copyright © 2026 the Tessarin developers, released under the MIT License; the third-party software it uses is under licences of its own.&lt;br&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Built with Qt %3 (running on Qt %4).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>许可证(&amp;L)…</source>
        <translation>&amp;License…</translation>
    </message>
    <message>
        <source>第三方声明(&amp;N)…</source>
        <translation>Third-party &amp;notices…</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>加载制度</source>
        <translation>Loading protocol</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG 矢量图 (*.svg)</source>
        <translation>SVG vector image (*.svg)</translation>
    </message>
    <message>
        <source>保存图表</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>加载制度.png</source>
        <translation>protocol.png</translation>
    </message>
</context>
<context>
    <name>FigureExport</name>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG 矢量图 (*.svg)</source>
        <translation>SVG vector image (*.svg)</translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>导出报告图</source>
        <translation>Export report figure</translation>
    </message>
    <message>
        <source>加载制度图.png</source>
        <translation>protocol-figure.png</translation>
    </message>
</context>
<context>
    <name>FileSaving</name>
    <message>
        <source>保存失败</source>
        <translation>Not saved</translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2</source>
        <translation>Could not save “%1”: %2</translation>
    </message>
</context>
<context>
    <name>LegalText</name>
    <message>
        <source>Tessarin 许可证</source>
        <translation>Tessarin licence</translation>
    </message>
    <message>
        <source>第三方软件声明</source>
        <translation>Third-party software notices</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>循环次数</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>循环次数</source>
        <comment>tooltip</comment>
        <translation>Cycles per amplitude level</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>幅值增加步长</source>
        <translation>Amplitude step</translation>
    </message>
    <message>
        <source>结束幅值</source>
        <translation>Final amplitude</translation>
    </message>
    <message>
        <source>结束的幅值大小</source>
        <translation>The last amplitude</translation>
    </message>
    <message>
        <source>中间值是否包含0</source>
        <translation>Return to zero</translation>
    </message>
    <message>
        <source>幅值过渡中是否包含0</source>
        <translation>Return to zero between peaks</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>幅值</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>生成</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>复制表格(&amp;C)</source>
        <translation>&amp;Copy table</translation>
    </message>
    <message>
        <source>导出表格(&amp;E)…</source>
        <translation>&amp;Export table…</translation>
    </message>
    <message>
        <source>复制图表(&amp;P)</source>
        <translation>Copy c&amp;hart</translation>
    </message>
    <message>
        <source>保存图表(&amp;S)…</source>
        <translation>&amp;Save chart…</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>协议(&amp;P)</source>
        <translation>&amp;Protocol</translation>
    </message>
    <message>
        <source>多级加载制度(&amp;M)…</source>
        <translation>&amp;Multi-stage protocol…</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>说明(&amp;H)</source>
        <translation>&amp;Instructions</translation>
    </message>
    <message>
        <source>语言 Language(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>关于 Tessarin(&amp;A)</source>
        <translation>&amp;About Tessarin</translation>
    </message>
    <message>
        <source>界面立即换成这一语言，下次启动时沿用</source>
        <translation>Switches the interface to this language at once and keeps it at the next start</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>状态栏</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>导出报告图(&amp;R)…</source>
        <translation>Export &amp;report figure…</translation>
    </message>
</context>
<context>
    <name>NumberInputsDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>“%1”须为一个数。</source>
        <translation>“%1” must be a number.</translation>
    </message>
    <message>
        <source>请检查相关数据</source>
        <translation>Check the inputs</translation>
    </message>
</context>
<context>
    <name>OpenSeesExport</name>
    <message>
        <source>导出 OpenSees 文件</source>
        <translation>Export OpenSees files</translation>
    </message>
    <message>
        <source>已写出时间和幅值两个文件，以下 Tcl 命令读取它们：</source>
        <translation>The time and amplitude files are written; this Tcl command reads them:</translation>
    </message>
    <message>
        <source>加载制度</source>
        <translation>protocol</translation>
    </message>
    <message>
        <source>OpenSees 时间序列文件 (*.time.txt *.path.txt)</source>
        <translation>OpenSees time series files (*.time.txt *.path.txt)</translation>
    </message>
</context>
<context>
    <name>PlanDialog</name>
    <message>
        <source>请检查相关数据</source>
        <translation>Check the inputs</translation>
    </message>
    <message>
        <source>加载制度文件 (*.csv)</source>
        <translation>Plan files (*.csv)</translation>
    </message>
    <message>
        <source>生成</source>
        <translation>generate</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>export</translation>
    </message>
    <message>
        <source>打开加载制度</source>
        <translation>Open plan</translation>
    </message>
    <message>
        <source>TSV 加载制度文件 (*.tsv *.txt)</source>
        <translation>TSV plan files (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>多级加载制度</source>
        <translation>Multi-stage plan</translation>
    </message>
    <message>
        <source>打开(&amp;O)…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>保存(&amp;S)…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>导出表格(&amp;E)…</source>
        <translation>&amp;Export table…</translation>
    </message>
    <message>
        <source>生成(&amp;G)</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>添加(&amp;A)</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>上移(&amp;U)</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <source>下移(&amp;N)</source>
        <translation>Move dow&amp;n</translation>
    </message>
    <message>
        <source>线性阶梯(&amp;L)…</source>
        <translation>&amp;Linear ladder…</translation>
    </message>
    <message>
        <source>几何阶梯(&amp;R)…</source>
        <translation>Geomet&amp;ric ladder…</translation>
    </message>
    <message>
        <source>标准预设(&amp;T)…</source>
        <translation>Standard pre&amp;set…</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>点序号</source>
        <translation>Point index</translation>
    </message>
    <message>
        <source>恒定速率 (单位/秒)</source>
        <translation>Constant rate (units/s)</translation>
    </message>
    <message>
        <source>每循环恒定周期 (秒)</source>
        <translation>Constant period per cycle (s)</translation>
    </message>
    <message>
        <source>中间值是否包含0(&amp;Z)</source>
        <translation>Include &amp;zero between peaks</translation>
    </message>
    <message>
        <source>时间列(&amp;I)</source>
        <translation>T&amp;ime column</translation>
    </message>
    <message>
        <source>速率或周期(&amp;V)</source>
        <translation>Rate or period (&amp;V)</translation>
    </message>
    <message>
        <source>添加加载级</source>
        <translation>Add stage</translation>
    </message>
    <message>
        <source>删除加载级</source>
        <translation>Delete stages</translation>
    </message>
    <message>
        <source>移动加载级</source>
        <translation>Move stages</translation>
    </message>
    <message>
        <source>无法粘贴</source>
        <translation>Cannot paste</translation>
    </message>
    <message>
        <source>粘贴加载级</source>
        <translation>Paste stages</translation>
    </message>
    <message>
        <source>无法修改</source>
        <translation>Cannot change</translation>
    </message>
    <message>
        <source>第%1行：%2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>生成加载级</source>
        <translation>Generate stages</translation>
    </message>
    <message>
        <source>无法打开加载制度</source>
        <translation>Cannot open plan</translation>
    </message>
    <message>
        <source>保存加载制度</source>
        <translation>Save plan</translation>
    </message>
    <message>
        <source>加载制度.csv</source>
        <translation>plan.csv</translation>
    </message>
    <message>
        <source>线性阶梯</source>
        <translation>Linear ladder</translation>
    </message>
    <message>
        <source>各级幅值为步长的 1、2、3…倍，直到结束幅值，每级循环次数相同。</source>
        <translation>Amplitudes are 1, 2, 3… times the step up to the end amplitude, with the same cycles per stage.</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>结束幅值</source>
        <translation>Final amplitude</translation>
    </message>
    <message>
        <source>每级循环次数</source>
        <translation>Cycles per stage</translation>
    </message>
    <message>
        <source>几何阶梯</source>
        <translation>Geometric ladder</translation>
    </message>
    <message>
        <source>各级幅值从首级幅值起逐级乘以比值，最后一级为结束幅值，每级循环次数相同。</source>
        <translation>Amplitudes start at the first amplitude and are multiplied by the ratio; the last stage is the end amplitude; the same cycles per stage.</translation>
    </message>
    <message>
        <source>首级幅值</source>
        <translation>First amplitude</translation>
    </message>
    <message>
        <source>比值</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>标准预设</source>
        <translation>Standard preset</translation>
    </message>
    <message>
        <source>加载制度：</source>
        <translation>Plan:</translation>
    </message>
    <message>
        <source>加载级</source>
        <translation>Stages</translation>
    </message>
    <message>
        <source>每行一级：幅值、循环次数，以及可空白的负向幅值、峰值停留和速率；单元格可直接编辑，也可粘贴表格</source>
        <translation>One stage a row: amplitude, cycles, and the negative amplitude, hold and rate, which may be blank; cells are edited in place or a table is pasted</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>加载制度的图表，横轴为点序号，纵轴为幅值，随每次修改重画</source>
        <translation>A chart of the plan, point index across and amplitude up, redrawn on every change</translation>
    </message>
    <message>
        <source>导出 OpenSees(&amp;P)…</source>
        <translation>Export O&amp;penSees…</translation>
    </message>
    <message>
        <source>导出报告图(&amp;R)…</source>
        <translation>Export &amp;report figure…</translation>
    </message>
    <message>
        <source>加载记录表(&amp;J)…</source>
        <translation>Run shee&amp;t…</translation>
    </message>
    <message>
        <source>打印(&amp;W)…</source>
        <translation>Print (&amp;W)…</translation>
    </message>
</context>
<context>
    <name>PlanOptionsBox</name>
    <message>
        <source>最后回到 0(&amp;B)</source>
        <translation>End at zero (&amp;B)</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>推（先到正向峰值）</source>
        <translation>Push (positive peak first)</translation>
    </message>
    <message>
        <source>拉（先到负向峰值）</source>
        <translation>Pull (negative peak first)</translation>
    </message>
    <message>
        <source>峰值之间不回到 0 时，在最后加一行 0</source>
        <translation>Adds a last row at 0 when the peaks do not return to zero</translation>
    </message>
    <message>
        <source>如 mm、rad、kN，可不填</source>
        <translation>e.g. mm, rad, kN; may be empty</translation>
    </message>
    <message>
        <source>幅值小数位数(&amp;M)</source>
        <translation>A&amp;mplitude decimals</translation>
    </message>
    <message>
        <source>时间小数位数(&amp;H)</source>
        <translation>Time decimals (&amp;H)</translation>
    </message>
    <message>
        <source>以秒计的时间的小数位数；自动为使每个时间都晚于前一行的最少位数，至少 3 位</source>
        <translation>Decimals of the times in seconds; Auto is the fewest with which every time is later than the one before, at least 3</translation>
    </message>
    <message>
        <source>首个峰值方向(&amp;F)</source>
        <translation>&amp;First peak</translation>
    </message>
    <message>
        <source>幅值单位(&amp;K)</source>
        <translation>Amplitude unit (&amp;K)</translation>
    </message>
    <message>
        <source>请检查相关数据</source>
        <translation>Check the inputs</translation>
    </message>
</context>
<context>
    <name>PlanTexts</name>
    <message>
        <source>，幅值 %1 位小数</source>
        <translation>, amplitudes with %1 decimals</translation>
    </message>
    <message>
        <source>，幅值 %1 位小数（自动）</source>
        <translation>, amplitudes with %1 decimals (auto)</translation>
    </message>
    <message>
        <source>超过 %1</source>
        <translation>over %1</translation>
    </message>
    <message>
        <source>%1 级</source>
        <translation>%1 stages</translation>
    </message>
    <message>
        <source>%1 级，共 %2 行，峰值幅值 %3，总循环次数 %4</source>
        <translation>%1 stages, %2 rows, peak amplitude %3, %4 cycles in all</translation>
    </message>
    <message>
        <source>，历时 %1 秒</source>
        <translation>, lasting %1 s</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>加载制度中还没有加载级，请先添加加载级再%1！</source>
        <translation>The plan has no stages yet; add stages before you %1.</translation>
    </message>
    <message>
        <source>此加载制度超过 %1 行的上限，无法%2。<byte value="xd"/>
请减少加载级或循环次数后再%2！</source>
        <translation>This plan is over the limit of %1 rows, so it cannot %2.<byte value="xd"/>
Use fewer stages or cycles, then %2.</translation>
    </message>
    <message>
        <source>此加载制度共 %1 行，超过 %2 行的上限，无法%3。<byte value="xd"/>
请减少加载级或循环次数后再%3！</source>
        <translation>This plan has %1 rows, over the limit of %2 rows, so it cannot %3.<byte value="xd"/>
Use fewer stages or cycles, then %3.</translation>
    </message>
    <message>
        <source>还没有加载级：请添加、粘贴、按阶梯或预设生成，或打开加载制度文件。</source>
        <translation>No stages yet: add or paste them, generate a ladder or preset, or open a plan file.</translation>
    </message>
    <message>
        <source>
无法展开：</source>
        <translation>
Cannot expand: </translation>
    </message>
    <message>
        <source>
超过窗口 %1 行的上限：可以导出表格，但不能生成，也不显示预览。</source>
        <translation>
Over the window&apos;s limit of %1 rows: it can be exported as a table, but not generated or previewed.</translation>
    </message>
    <message>
        <source>窗口的幅值列只有两位小数，第%1级的幅值 %2 写作 %3，无法生成到窗口；请用“导出表格”写出此加载制度，或改用较大的单位。</source>
        <translation>the window&apos;s amplitude column has two decimals: the amplitude %2 of stage %1 shows as %3, so it cannot go to the window; export the table instead, or use a larger unit.</translation>
    </message>
    <message>
        <source>窗口的幅值列只有两位小数，第%1级与第%2级的幅值 %3、%4 都写作 %5，无法生成到窗口；请用“导出表格”写出此加载制度，或改用较大的单位。</source>
        <translation>the window&apos;s amplitude column has two decimals: the amplitudes %3 and %4 of stage %1 and stage %2 both show as %5, so they cannot go to the window; export the table instead, or use a larger unit.</translation>
    </message>
</context>
<context>
    <name>PresetInputs</name>
    <message>
        <source>结束幅值（可不填）</source>
        <translation>End amplitude (may be empty)</translation>
    </message>
    <message>
        <source>表格之后：%1</source>
        <translation>Past the table: %1</translation>
    </message>
    <message>
        <source>标准预设</source>
        <translation>Standard preset</translation>
    </message>
    <message>
        <source>%1（%2，%3）</source>
        <translation>%1 (%2, %3)</translation>
    </message>
</context>
<context>
    <name>RunSheetExport</name>
    <message>
        <source>保存加载记录表</source>
        <translation>Save the run sheet</translation>
    </message>
    <message>
        <source>加载记录表.pdf</source>
        <translation>run sheet.pdf</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>打印加载记录表</source>
        <translation>Print the run sheet</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>文件名“%1”的扩展名不属于所选的文件类型“%2”。
仍按所选类型保存吗？</source>
        <translation>The extension of “%1” does not belong to the chosen file type “%2”.
Save it as the chosen type anyway?</translation>
    </message>
</context>
<context>
    <name>SignalOptionsBox</name>
    <message>
        <source>三角</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>正弦</source>
        <translation>Sine</translation>
    </message>
    <message>
        <source>导出的指令在峰值之间的形状：三角为直线段，正弦为平滑的波，需以秒计的时间</source>
        <translation>The shape of the exported command between peaks: Triangle runs straight, Sine as a smooth wave, which needs the time in seconds</translation>
    </message>
    <message>
        <source>不填则只写角点</source>
        <translation>Empty: the corner points only</translation>
    </message>
    <message>
        <source>导出时每隔此秒数写一行；“生成”到窗口仍只写角点</source>
        <translation>The exports write a row every so many seconds; Generate still gives the window the corner points</translation>
    </message>
    <message>
        <source>不填则不分步</source>
        <translation>Empty: no steps</translation>
    </message>
    <message>
        <source>导出时把每段分成不大于此幅值的等步；“生成”到窗口仍只写角点</source>
        <translation>The exports cut every segment into equal steps no larger than this amplitude; Generate still gives the window the corner points</translation>
    </message>
    <message>
        <source>波形(&amp;Y)</source>
        <translation>Shape (&amp;Y)</translation>
    </message>
    <message>
        <source>采样间隔 (s)(&amp;Q)</source>
        <translation>Sample interval (s) (&amp;Q)</translation>
    </message>
    <message>
        <source>最大步长(&amp;X)</source>
        <translation>Largest step (&amp;X)</translation>
    </message>
</context>
<context>
    <name>SignalTexts</name>
    <message>
        <source>单位</source>
        <translation>units</translation>
    </message>
    <message>
        <source>%1 行</source>
        <translation>%1 rows</translation>
    </message>
    <message>
        <source>历时 %1 秒</source>
        <translation>lasting %1 s</translation>
    </message>
    <message>
        <source>（采样加长 %1 秒）</source>
        <translation> (%1 s longer by sampling)</translation>
    </message>
    <message>
        <source>峰值速度 %1 %2/秒</source>
        <translation>peak speed %1 %2/s</translation>
    </message>
    <message>
        <source>峰值加速度 %1 %2/秒²</source>
        <translation>peak acceleration %1 %2/s²</translation>
    </message>
    <message>
        <source>
导出：</source>
        <translation>
Exported: </translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>
无法导出：</source>
        <translation>
Cannot export: </translation>
    </message>
    <message>
        <source>
采样后超过窗口 %1 行的上限，预览只画角点。</source>
        <translation>
Sampled, over the window&apos;s limit of %1 rows: the preview draws the corner points only.</translation>
    </message>
</context>
<context>
    <name>StageHistory</name>
    <message>
        <source>修改加载级</source>
        <translation>Change stage</translation>
    </message>
</context>
<context>
    <name>StagePaste</name>
    <message>
        <source>剪贴板中没有可粘贴的加载级</source>
        <translation>The clipboard holds no stages to paste</translation>
    </message>
</context>
<context>
    <name>StageTableModel</name>
    <message>
        <source>负向幅值</source>
        <translation>Negative amplitude</translation>
    </message>
    <message>
        <source>峰值停留 (s)</source>
        <translation>Hold (s)</translation>
    </message>
    <message>
        <source>速率</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>负向峰值的大小；空白时与幅值相同，0 为单向循环</source>
        <translation>Size of the negative peak; blank: the amplitude; 0: one-sided cycles</translation>
    </message>
    <message>
        <source>每个峰值停留的秒数，只用于以秒计的时间；空白时不停留</source>
        <translation>Seconds held at each peak, only with a time in seconds; blank: no hold</translation>
    </message>
    <message>
        <source>此级的速率，时间为恒定速率时取代加载制度的速率；空白时按加载制度</source>
        <translation>Rate of this stage, in place of the plan&apos;s rate in constant-rate mode; blank: the plan&apos;s rate</translation>
    </message>
    <message>
        <source>幅值</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>循环次数</source>
        <translation>Cycles</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>CSV，Excel (*.csv)</source>
        <translation>CSV, Excel (*.csv)</translation>
    </message>
    <message>
        <source>CSV，Excel 逗号作小数点 (*.csv)</source>
        <translation>CSV, Excel with a decimal comma (*.csv)</translation>
    </message>
    <message>
        <source>TSV，制表符分隔的纯数字 (*.tsv *.txt)</source>
        <translation>TSV, tab-separated numbers only (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>TSV，带表头 (*.tsv *.txt)</source>
        <translation>TSV with a header (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>导出表格</source>
        <translation>Export table</translation>
    </message>
    <message>
        <source>加载制度.csv</source>
        <translation>protocol.csv</translation>
    </message>
    <message>
        <source>幅值列，每行一个数，供控制器按固定频率播放 (*.txt)</source>
        <translation>Amplitudes alone, one a line, for a controller that plays them at a fixed rate (*.txt)</translation>
    </message>
</context>
<context>
    <name>WindowMessages</name>
    <message>
        <source>请检查相关数据</source>
        <translation>Check the inputs</translation>
    </message>
    <message>
        <source>请输入正确的相关数据！</source>
        <translation>Please enter valid inputs.</translation>
    </message>
    <message>
        <source>按这些数据生成的加载制度将超过%1行的上限，或数值过大无法计算。</source>
        <translation>These inputs would give more than the limit of %1 rows, or numbers too large to work out.</translation>
    </message>
    <message>
        <source>请增大步长，或减小循环次数、结束幅值后再生成！</source>
        <translation>Make the step larger, or the cycles or the final amplitude smaller, and generate again.</translation>
    </message>
    <message>
        <source>数据已清空</source>
        <translation>Data cleared</translation>
    </message>
    <message>
        <source>数据已清空，客官快去输入正确的相关数据吧！</source>
        <translation>All data is cleared. Please enter new inputs.</translation>
    </message>
    <message>
        <source>软件说明</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>本软件用于生成加载制度，当在一个加载制度中有不同的循环次数时，可分别生成对应循环次数的加载制度，在Excel中修改即可！</source>
        <translation>This program generates loading protocols. When a protocol needs different cycle counts, generate each with its own count and join them in Excel.</translation>
    </message>
    <message>
        <source>本软件版权归%1所有，以 MIT 许可证发布，可自由使用、修改和分发；使用者应自行核对所生成的数据。详见 %2</source>
        <translation>Copyright %1, released under the MIT License: free to use, change and share; check the generated data yourself. See %2</translation>
    </message>
    <message>
        <source>作者：%1，联系邮箱：%2，网址：%3</source>
        <translation>Author: %1, e-mail: %2, web: %3</translation>
    </message>
</context>
<context>
    <name>WritingProgress</name>
    <message>
        <source>正在导出…
已写入 %1 / %2 行</source>
        <translation>Exporting…
%1 of %2 rows written</translation>
    </message>
    <message>
        <source>导出表格</source>
        <translation>Export table</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>credits</name>
    <message>
        <source>Tessarin 项目</source>
        <translation>The Tessarin project</translation>
    </message>
    <message>
        <source>Tessarin 开发组</source>
        <translation>The Tessarin team</translation>
    </message>
</context>
</TS>

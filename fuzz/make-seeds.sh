#!/usr/bin/env bash
# Writes the small seed corpus of every fuzz target into OUT/<target>/.
# Usage: make-seeds.sh OUT
set -euo pipefail
out="$1"
seed() { # target name bytes (printf format)
  mkdir -p "$out/$1"
  printf "$3" > "$out/$1/$2"
}

# Units: a current unit with main and sub entries, one with a UTF-8 mark, one too new,
# a sub entry before any main entry, NUL filler at the end.
seed fuzz_unit_file current '"v1.00"\r\n"i0;01.12.2026;3;02.12.2026"\r\n"i1;Animals"\r\n"i2;Line one#Line two"\r\n"1<;>M<;>dog<;>Hund<;>dog<;>a pet#remark"\r\n"1<;>S<;>puppy<;>Welpe<;><;>"\r\n"2<;>M<;>cat<;>Katze, Mieze<;><;>"\r\n'
seed fuzz_unit_file utf8 '\xef\xbb\xbf"v1.00"\r\n"i0;01.12.2026;1;00.00.0000"\r\n"i1;\xc5\x81\xc3\xb3d\xc5\xba"\r\n"i2;"\r\n"1<;>M<;>\xe2\x82\xac<;>Euro<;><;>"\r\n'
seed fuzz_unit_file too_new '"v9.99"\r\n"i0;01.12.2026;0;00.00.0000"\r\n'
seed fuzz_unit_file sub_first '"v1.00"\n"i0;01.12.2026;1;00.00.0000"\n"1<;>S<;>a<;>b<;><;>"\n'
seed fuzz_unit_file filler '"v1.00"\r\n"i0;01.12.2026;1;00.00.0000"\r\n"i1;"\r\n"i2;"\r\n"1<;>M<;>a<;>b<;><;>"\r\n\0\0\0'

# Old units: records without a version line, with leading empty lines, a short line.
seed fuzz_unit_convert old '"dog<;>Hund<;><;>"\r\n"cat<;>Katze<;><;>"\r\n'
seed fuzz_unit_convert blank_first '\r\n\r\n"house<;>Haus"\r\n"ab"\r\n'
seed fuzz_unit_convert current '"v1.00"\r\n"i0;01.12.2026;0;00.00.0000"\r\n"i1;"\r\n"i2;"\r\n'

# Language packs.
seed fuzz_lang_pack small '// comment\r\nID=English (international)\r\nCOMPATIBILITY=1.03\r\nCOPYRIGHT=The team\r\nREGION=1\r\n0001=&File\r\n0002=Line one$br;Line two  \r\n0012=Invalid: / \\ *\r\n'
seed fuzz_lang_pack gaps 'ID=X\n0005=five\n0003=three\n\0\0'
seed fuzz_lang_pack bad_number 'ID=X\r\nabcd=text\r\n'

# Tendency logs naming the units the target creates (A.lxu, B.lxu, Sub/C.lxu, A.lx1).
seed fuzz_tendency_log log 'v1.00\r\n[Unit:Anna\\A.lxu]\r\n#80,24.12.26 10:05\r\n#55,23.12.26 09:00\r\n[Unit:Anna\\Sub\\C.lxu]\r\n#100,01.01.27 00:00\r\n[Unit:Anna/A.lx1]\r\n#0,02.01.27 12:00\r\n'
seed fuzz_tendency_log cut_key 'v1.00\r\n[Unit:Anna\\x\r\nv9.99\\B.lxu]\r\n#5,x\r\n[Unit:Anna\\B.lxu]\r\n#7,x\r\n'
seed fuzz_tendency_log other_version 'v2.00\r\n[Unit:Anna\\A.lxu]\r\n#60,x\r\n'
seed fuzz_tendency_log eleven 'v1.00\n[Unit:Anna\\B.lxu]\n#1,a\n#2,b\n#3,c\n#4,d\n#5,e\n#6,f\n#7,g\n#8,h\n#9,i\n#10,j\n#11,k\n'

# Option sheets: a test sheet and a learn sheet line, and one out of range.
seed fuzz_option_sheet test '#TRUE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,0,0,1,1,1,80,20,1,1,0\r\n'
seed fuzz_option_sheet learn '#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#TRUE#,0,20,"#Empty#","#Empty#","#Empty#","#Empty#","#Empty#","#Empty#",1,"#Empty#",0\r\n'
seed fuzz_option_sheet out_of_range '#TRUE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,0,0,1,1,1,5,200\0\0'

# Settings files as start-up reads them.
seed fuzz_settings two_users '[Settings]\nLastUser=2\nLangPack=/x/english.lng\nTimeFormatID=1\n\n[VersionInfo]\nFileData=1.00\n\n[System]\nappExcel.Path=\n\n[Users]\nCount=2\nUser#1.Name=Anna\nUser#1.Password=$argon2id$v=19$x\nUser#1.SavePassword=1\nUser#1.BiggerFont=4\nUser#1.Fonts0.Name=Arial\nUser#1.Fonts0.Size=12\nUser#1.Fonts0.Bold=1\nUser#2.Name=Ben\nUser#2.Fonts3.Size=2147483647\n'
seed fuzz_settings huge_count '[Users]\nCount=189080847\nUser#1.Name=Anna\n'
seed fuzz_settings variant '[Users]\nCount=1\nUser#1.Name=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x3QRect)\nUser#1.Password="a, b"\n'

# Answer checks: options bytes, the answer side, the question side, the typed answer
# (lengths as FuzzedDataProvider reads them: texts end at a lone backslash).
seed fuzz_answer_check meanings '\x01\x00\x01\x01to care (for, about), to look after\\ Hund, Köter\\to care (for), look after'
seed fuzz_answer_check brackets '\x00\x32\x00\x01(a,a,a,a), b\\ x\\b, (a,a,a,a)'
seed fuzz_answer_check empty '\x00\x00\x00\x00 , ,\\ \\ '

# Entry lists: texts of main entries with their sub entries.
seed fuzz_run_preparation entries 'dog\\Hund\\\\\\\x02puppy\\Welpe\\\\kitten\\K\xc3\xa4tzchen\\\\cat\\Katze\\\\\\\x00'
seed fuzz_run_preparation free_main '\\\\\\\\\x01orphan\\Waise\\\\house\\Haus\\\\\\\x00'

# KVTML: a file as KDE's library writes it with two lessons, ours with a sub entry, one of
# the first version, one with an entity declaration.
seed fuzz_kvtml kde '<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE kvtml PUBLIC "kvtml2.dtd" "http://edu.kde.org/kvtml/kvtml2.dtd">\n<kvtml version="2.0">\n<information><title>Animals</title><comment>One\nTwo</comment></information>\n<identifiers><identifier id="0"><name>English</name><locale>en</locale></identifier><identifier id="1"><name>German</name><locale>de</locale></identifier></identifiers>\n<entries><entry id="0"><translation id="0"><text>dog</text><comment>a pet</comment><pronunciation>dOg</pronunciation></translation><translation id="1"><text>Hund</text></translation></entry>\n<entry id="1"><translation id="0"><text>cat &amp; mouse</text></translation><translation id="1"><text>Katze</text></translation></entry></entries>\n<lessons><container><name>One</name><entry id="0"/><container><name>Inner</name><entry id="1"/></container></container></lessons>\n</kvtml>\n'
seed fuzz_kvtml sub '<kvtml version="2.0"><entries><entry id="0"><translation id="0"><text>dog</text></translation><translation id="1"><text>Hund</text></translation></entry><entry id="1" lexmera-sub="true"><translation id="0"><text>puppy</text></translation><translation id="1"><text>Welpe</text></translation></entry></entries></kvtml>'
seed fuzz_kvtml version1 '<?xml version="1.0"?>\n<kvtml encoding="UTF-8"><e><o>kattunge</o><t>kitten</t></e><e><o>bj\xf8rn</o></e></kvtml>\n'
seed fuzz_kvtml entity '<!DOCTYPE kvtml [<!ENTITY a "aaaa">]><kvtml version="2.0"><information><title>&a;</title></information></kvtml>'

# Text: tab-separated with Anki's header lines, semicolons in Windows-1252 with quotes,
# HTML fields with a note type column.
seed fuzz_text_import anki '#separator:Tab\n#html:false\ndog\tHund\tdOg\ta pet\n"#1"\tone\t\t\n'
seed fuzz_text_import semicolon '"to go; went";gehen\r\n"say ""hi""";sagen\r\nB\xe4r;bear\r\n'
seed fuzz_text_import html '#separator:comma\n#html:true\n#notetype column:1\nBasic,<b>dog</b>,Hund &amp; Katze<br>second\n'

# Spreadsheet parts: the first byte picks an .ods content (even) or an .xlsx part (odd).
seed fuzz_sheet_file ods '\x00<?xml version="1.0"?><office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet><table:table table:name="T"><table:table-row table:number-rows-repeated="3"><table:table-cell table:number-columns-repeated="2"><text:p>a<text:s text:c="2"/>b</text:p></table:table-cell></table:table-row></table:table></office:spreadsheet></office:body></office:document-content>'
seed fuzz_sheet_file xlsx '\x01<?xml version="1.0"?><sst><si><t>house</t></si><si><r><t>Ha</t></r><r><t>us</t></r><rPh><t>x</t></rPh></si></sst><worksheet><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1"><v>1.5</v></c><c r="D1" t="inlineStr"><is><t>a &amp; &#x42;</t></is></c></row></sheetData></worksheet>'

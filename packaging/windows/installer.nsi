; SPDX-FileCopyrightText: 2026 The boltdesign developers
; SPDX-License-Identifier: MIT
; The installer for one user: no administrator rights, into the user's programs folder, a
; Start-menu shortcut 螺栓设计, *.bolt opened by the program, an entry under 应用和功能 to
; uninstall it, and an uninstaller that removes every file and key it wrote.
; makensis -DVERSION=0.1 -DVERSION4=0.1.0.0 -DSTAGE=<the folder of the zip> -DFILES=<files.nsh>
;          -DUNFILES=<unfiles.nsh> -DOUTFILE=<setup.exe> -DICON=<boltdesign.ico> -DSIZE_KB=<n>
;          installer.nsi
; (scripts/windows.sh writes the two file lists from the folder it zips, in a fixed order.)

Unicode true
; The 64-bit stub: the program is 64-bit, and so is the Wine that tests it.
Target amd64-unicode
SetCompressor /SOLID lzma
SetDateSave on
RequestExecutionLevel user
ManifestDPIAware true
ManifestSupportedOS Win10

!define PRODUCT "螺栓设计"
!define PUBLISHER "The boltdesign developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\boltdesign"
!define CLASS "boltdesign.design"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\boltdesign"
InstallDirRegKey HKCU "Software\boltdesign" "InstallDir"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=2052 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=2052 "FileDescription" "${PRODUCT} ${VERSION} 安装程序"
VIAddVersionKey /LANG=2052 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=2052 "LegalCopyright" "© 2026 ${PUBLISHER}，MIT 许可"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "ProductVersion" "${VERSION}"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\boltdesign.exe"
!define MUI_FINISHPAGE_RUN_TEXT "现在启动${PRODUCT}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

Section "${PRODUCT}"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    WriteRegStr HKCU "Software\boltdesign" "InstallDir" "$INSTDIR"

    CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\boltdesign.exe" "" \
        "$INSTDIR\boltdesign.exe" 0

    ; *.bolt: the design files, opened by the program, shown with its icon.
    WriteRegStr HKCU "Software\Classes\.bolt" "" "${CLASS}"
    WriteRegStr HKCU "Software\Classes\${CLASS}" "" "${PRODUCT}设计文件"
    WriteRegStr HKCU "Software\Classes\${CLASS}\DefaultIcon" "" "$INSTDIR\boltdesign.exe,0"
    WriteRegStr HKCU "Software\Classes\${CLASS}\shell\open\command" "" \
        '"$INSTDIR\boltdesign.exe" "%1"'
    ; Explorer shows the new icon and opens the files at once.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\boltdesign.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    ; Only what the installer wrote: a folder chosen for it may hold files of the user's.
    !include "${UNFILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    ; The file type, unless another program has taken it since.
    ReadRegStr $0 HKCU "Software\Classes\.bolt" ""
    StrCmp $0 "${CLASS}" 0 +2
        DeleteRegKey HKCU "Software\Classes\.bolt"
    DeleteRegKey HKCU "Software\Classes\${CLASS}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\boltdesign"
SectionEnd

; One program's installer. makensis -DPROGRAM=flexmux_lab -DTITLE=... -DSOURCE=<folder>
;   -DOUTFILE=<setup.exe> -DFILES=<files.nsh> -DUNFILES=<unfiles.nsh> installer.nsi
; The default folder is C:\Labs\<program>, not Program Files: the course writes the
; students' results (Test.txt) beside itself, and Program Files is read-only to students.
; The programs are 64-bit, and so is the installer (it runs where they run).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!ifndef PROGRAM | TITLE | SOURCE | OUTFILE | FILES | UNFILES
  !error "PROGRAM, TITLE, SOURCE, OUTFILE, FILES and UNFILES must be defined"
!endif

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\lab_${PROGRAM}"

Name "${TITLE}"
OutFile "${OUTFILE}"
InstallDir "C:\Labs\${PROGRAM}"
ShowInstDetails show
ShowUninstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Install"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The students' accounts write their results here.
  nsExec::Exec 'icacls "$INSTDIR" /grant *S-1-5-32-545:(OI)(CI)M'
  Pop $0
  ; The shortcut starts the program in its own folder, where it finds its pages.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\${PROGRAM}.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${TITLE}.lnk"
  ; Only what was installed: the students' results stay, and with them the folder.
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

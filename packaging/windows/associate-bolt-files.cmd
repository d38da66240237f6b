@echo off
rem Registers *.bolt design files for the current user: a double click opens them with the
rem boltdesign.exe beside this script. No administrator rights are needed.
chcp 65001 >nul
set "program=%~dp0boltdesign.exe"
if not exist "%program%" (
    echo 找不到 %program%，请在解压后的程序文件夹中运行本脚本。
    exit /b 1
)
reg add "HKCU\Software\Classes\.bolt" /ve /d "boltdesign.design" /f >nul || exit /b 1
reg add "HKCU\Software\Classes\boltdesign.design" /ve /d "螺栓设计文件" /f >nul || exit /b 1
reg add "HKCU\Software\Classes\boltdesign.design\DefaultIcon" /ve /d "\"%program%\",0" /f >nul || exit /b 1
reg add "HKCU\Software\Classes\boltdesign.design\shell\open\command" /ve /d "\"%program%\" \"%%1\"" /f >nul || exit /b 1
echo .bolt 设计文件已与 %program% 关联。

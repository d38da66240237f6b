@echo off
rem SPDX-FileCopyrightText: 2026 The boltdesign developers
rem SPDX-License-Identifier: MIT
rem Registers *.bolt design files for the current user: a double click opens them with the
rem boltdesign.exe beside this script. No administrator rights are needed. The zip holds it in
rem GBK, the code page of a Chinese Windows's console.
set "program=%~dp0boltdesign.exe"
if not exist "%program%" (
    echo 找不到 %program%，请在解压后的程序文件夹中运行本脚本。
    exit /b 1
)
set "classes=HKCU\Software\Classes"
reg add "%classes%\.bolt" /ve /d "boltdesign.design" /f >nul
if errorlevel 1 goto failed
reg add "%classes%\boltdesign.design" /ve /d "螺栓设计文件" /f >nul
if errorlevel 1 goto failed
reg add "%classes%\boltdesign.design\DefaultIcon" /ve /d "\"%program%\",0" /f >nul
if errorlevel 1 goto failed
reg add "%classes%\boltdesign.design\shell\open\command" /ve /d "\"%program%\" \"%%1\"" /f >nul
if errorlevel 1 goto failed
echo .bolt 设计文件已与 %program% 关联。
exit /b 0

:failed
echo 不能写入注册表，.bolt 文件没有关联。
exit /b 1

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The boltdesign developers
# SPDX-License-Identifier: MIT
# The program for 64-bit Windows, cross-built on Debian and tested under Wine.
#
# Builds Qt's base module (6.4.2, Debian's own source package, with its bundled libraries) once
# for MinGW-w64 into ~/.cache/boltdesign/qt-mingw-6.4.2, which later runs reuse; cross-builds
# the program and its test suites; writes build/windows/boltdesign-<version>-win64.zip and the
# per-user installer boltdesign-<version>-setup.exe; builds the program a second time from
# nothing and packs it again, to show the same bytes; runs the suites under Wine with the
# offscreen platform, the command line on the sample designs (the reports byte for byte and the
# sheets' text against the Linux build's), the installer's round trip, the association, the
# version resource and how dark the fields' text is drawn. Ends with one line:
# "windows: N passed, M failed".
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh

QT_VERSION=6.4.2
CACHE=${BOLTDESIGN_CACHE:-$HOME/.cache/boltdesign}
QT=$CACHE/qt-mingw-$QT_VERSION
OUT=$PWD/build/windows
started=$SECONDS
elapsed() { printf '%d min %02d s' $(((SECONDS - started) / 60)) $(((SECONDS - started) % 60)); }
phase() { echo "== $* ($(elapsed))"; }

phase "packages"
install_missing "${BUILD_PACKAGES[@]}" g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 \
    ninja-build dpkg-dev xz-utils poppler-utils libarchive-tools locales libqt6core6 nsis \
    python3-pefile
# The students' Windows speaks Chinese: Wine takes its code page (936) from the locale.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN.utf8'; then
    as_root localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
fi
host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev)
case $host_qt in
    "$QT_VERSION"*) ;;
    *) echo "Debian's Qt is $host_qt: the tools that build Qt for Windows must be $QT_VERSION" >&2
       exit 1 ;;
esac

# Qt for Windows, built once. Its source is Debian's source package of the Qt the Linux build
# uses; the host tools (moc, rcc, uic) are Debian's.
# A Qt whose build or install was cut short is built again: only a whole one has the mark.
complete=$QT/.installed-whole
if [ ! -f "$complete" ]; then
    phase "Qt $QT_VERSION for Windows: source from Debian's archive"
    if ! apt-get indextargets --format '$(IDENTIFIER)' 2>/dev/null | grep -qx Sources; then
        # The archive's source packages: the same entries as the binary ones, as deb-src.
        for list in /etc/apt/sources.list.d/*.sources; do
            [ -f "$list" ] && [ "$(basename "$list")" != boltdesign-src.sources ] || continue
            sed 's/^Types: deb$/Types: deb-src/' "$list"
            echo
        done | as_root tee /etc/apt/sources.list.d/boltdesign-src.sources >/dev/null
        if [ -f /etc/apt/sources.list ]; then
            sed -n 's/^deb /deb-src /p' /etc/apt/sources.list \
                | as_root tee /etc/apt/sources.list.d/boltdesign-src.list >/dev/null
        fi
        as_root apt-get -o DPkg::Lock::Timeout=600 update >/dev/null
    fi
    src=$CACHE/src
    rm -rf "$src" "$CACHE/build-qtbase" "$QT"
    mkdir -p "$src"
    (cd "$src" && apt-get source --download-only "qt6-base=$(apt-cache showsrc qt6-base \
        | sed -n "s/^Version: \($QT_VERSION.*\)/\1/p" | head -1)")
    # apt has checked the files against the archive's signed index; dpkg-source warns that it
    # cannot check the uploader's own signature too (that needs debian-keyring).
    (cd "$src" && dpkg-source -x --skip-patches qt6-base_*.dsc qtbase >/dev/null)
    # Debian's security fixes apply to every platform; its other patches are for Linux.
    for patch in "$src"/qtbase/debian/patches/cve-*; do
        patch -d "$src/qtbase" -p1 -s <"$patch"
    done

    phase "Qt $QT_VERSION for Windows: configure"
    # Only what the program uses: Core, Gui (with its PDF writer), Widgets, Test, the Windows
    # and offscreen platforms and the styles; no OpenGL, network, SQL, D-Bus or ICU. Without
    # OpenGL the Windows platform builds only when dynamic OpenGL is off as well (INPUT_opengl),
    # and its DirectWrite font database needs Direct2D: it uses the GDI one, Qt's default on
    # Windows. The third-party libraries are the copies in Qt's source.
    cmake -G Ninja -S "$src/qtbase" -B "$CACHE/build-qtbase" \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/packaging/windows/mingw-w64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$QT" -DCMAKE_BUILD_TYPE=Release \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_icu=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_xml=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_zstd=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DINPUT_openssl=no \
        >"$CACHE/configure-qtbase.log" 2>&1 \
        || { tail -40 "$CACHE/configure-qtbase.log"; exit 1; }
    phase "Qt $QT_VERSION for Windows: build (about 15 minutes on two idle cores, longer on a busy machine)"
    # Progress every minute rather than every file.
    ninja -C "$CACHE/build-qtbase" -j2 >"$CACHE/build-qtbase.log" 2>&1 &
    building=$!
    while kill -0 "$building" 2>/dev/null; do
        sleep 60
        kill -0 "$building" 2>/dev/null \
            && echo "qt: $(grep '^\[' "$CACHE/build-qtbase.log" | tail -1 | cut -c1-100)"
    done
    wait "$building" || { tail -40 "$CACHE/build-qtbase.log"; exit 1; }
    ninja -C "$CACHE/build-qtbase" install >/dev/null
    touch "$complete"
    # The installed Qt is all later runs need.
    rm -rf "$src" "$CACHE/build-qtbase"
    phase "Qt $QT_VERSION for Windows: in $QT"
else
    phase "Qt $QT_VERSION for Windows: cached in $QT"
fi

phase "the program and its suites for Windows"
cmake -G Ninja -S . -B "$OUT/build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/packaging/windows/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$QT" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >/dev/null
cmake --build "$OUT/build" -j2 -- all screenshots

phase "the program for Linux, to compare with"
cmake --preset release >/dev/null
cmake --build build/release -j2 --target boltdesign screenshots

phase "the program for Windows once more, from nothing: the same sources give the same bytes"
rm -rf "$OUT/build-again"
cmake -G Ninja -S . -B "$OUT/build-again" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/packaging/windows/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$QT" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >/dev/null
cmake --build "$OUT/build-again" -j2 --target boltdesign

version=$(sed -n 's/^project(boltdesign VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=boltdesign-$version-win64
setup=boltdesign-$version-setup.exe
mingw_gcc=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
# Every file of the download dated by the sources, never by the build.
epoch=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}

# The folder a student unzips, with this program: in $2/$name.
stage() { # the program's .exe, a folder
    local stage=$2/$name
    rm -rf "$2"
    mkdir -p "$stage"/{platforms,styles,translations,examples}
    # What windeployqt would copy, listed: it does not run on Linux.
    cp "$1" "$stage/"
    cp "$QT"/bin/Qt6{Core,Gui,Widgets}.dll "$stage/"
    # The windows platform, and the offscreen one of the command line (reports, sheets).
    cp "$QT"/plugins/platforms/{qwindows,qoffscreen}.dll "$stage/platforms/"
    cp "$QT/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
    cp "$mingw_gcc"/{libstdc++-6.dll,libgcc_s_seh-1.dll} \
        /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$stage/"
    # Without their symbol tables, which only a debugger reads: a third of the download. strip
    # writes the time it runs into each header, or SOURCE_DATE_EPOCH: no time at all.
    find "$stage" \( -name '*.dll' -o -name '*.exe' \) -print0 \
        | SOURCE_DATE_EPOCH=0 xargs -0 x86_64-w64-mingw32-strip --strip-unneeded
    cp -r "$OUT/build/fonts" "$stage/"
    cp src/fonts/ARPHICPL.TXT src/fonts/DEJAVU-LICENSE.TXT "$stage/fonts/"
    cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$stage/translations/"
    cp examples/*.bolt "$stage/examples/"
    cp packaging/windows/qt.conf LICENSE "$stage/"
    # The libraries' licences, as Debian records them: Qt (LGPL 3), the compiler's runtime (GPL
    # 3 with the runtime exception), winpthreads. Qt's source is Debian's qt6-base of the same
    # version.
    mkdir -p "$stage/licenses"
    cp /usr/share/common-licenses/{LGPL-3,GPL-3} "$stage/licenses/"
    cp /usr/share/doc/libqt6core6/copyright "$stage/licenses/Qt-copyright"
    cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/gcc-runtime-copyright"
    cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licenses/winpthreads-copyright"
    # The README for Notepad: UTF-8 with a byte-order mark, CR LF. The script for the console:
    # GBK, CR LF (cmd reads a batch file in the console's code page, 936 on a Chinese Windows).
    { printf '\xef\xbb\xbf'; sed 's/$/\r/' packaging/windows/README.txt; } >"$stage/README.txt"
    sed 's/$/\r/' packaging/windows/associate-bolt-files.cmd | iconv -f UTF-8 -t GBK \
        >"$stage/associate-bolt-files.cmd"
    find "$stage" -exec touch -h -d @"$epoch" {} +
}

# The zip of the folder: names in UTF-8 with the flag that says so (Info-ZIP's zip leaves it
# out), so that Explorer shows the Chinese names of the samples; entries in a fixed order. The
# files pass through a ustar archive, which keeps their modification time alone: read from the
# disk, bsdtar would also write each file's inode change time, which no one can fix.
pack_zip() { # a staged folder's parent
    (cd "$1" && find "$name" -type f -print0 | LC_ALL=C sort -z \
        | bsdtar --format ustar --null -cf - -T - \
        | bsdtar --format zip --options zip:hdrcharset=UTF-8 -cf "$name.zip" @-)
}

# The installer of the folder (packaging/windows/installer.nsi): the files it installs, and
# those its uninstaller removes, listed in a fixed order.
pack_installer() { # a staged folder's parent
    local stage=$1/$name install=$1/files.nsh remove=$1/unfiles.nsh dir previous= file
    printf '\xef\xbb\xbf' >"$install"
    printf '\xef\xbb\xbf' >"$remove"
    while IFS= read -r -d '' file; do
        file=${file#./}
        dir=$(dirname "$file")
        if [ "$dir" != "$previous" ]; then
            [ "$dir" = . ] && echo 'SetOutPath "$INSTDIR"' >>"$install" \
                || echo "SetOutPath \"\$INSTDIR\\${dir//\//\\}\"" >>"$install"
            previous=$dir
        fi
        echo "File \"$stage/$file\"" >>"$install"
        echo "Delete \"\$INSTDIR\\${file//\//\\}\"" >>"$remove"
    done < <(cd "$stage" && find . -type f -print0 | LC_ALL=C sort -z)
    while IFS= read -r -d '' dir; do
        dir=${dir#./}
        echo "RMDir \"\$INSTDIR\\${dir//\//\\}\"" >>"$remove"
    done < <(cd "$stage" && find . -mindepth 1 -type d -print0 | LC_ALL=C sort -rz)
    local major minor patch
    IFS=. read -r major minor patch <<<"$version"
    makensis -V2 -DVERSION="$version" -DVERSION4="$major.${minor:-0}.${patch:-0}.0" \
        -DSTAGE="$stage" -DFILES="$install" -DUNFILES="$remove" -DOUTFILE="$1/$setup" \
        -DICON="$PWD/packaging/windows/boltdesign.ico" \
        -DSIZE_KB="$(du -sk --apparent-size "$stage" | cut -f1)" \
        packaging/windows/installer.nsi >/dev/null
    touch -h -d @"$epoch" "$1/$setup"
}

phase "$name.zip and $setup"
stage "$OUT/build/boltdesign.exe" "$OUT/package"
pack_zip "$OUT/package"
pack_installer "$OUT/package"
cp -p "$OUT/package/$name.zip" "$OUT/package/$setup" "$OUT/"
echo "zip: $OUT/$name.zip, $(du -k "$OUT/$name.zip" | cut -f1) KiB"
echo "installer: $OUT/$setup, $(du -k "$OUT/$setup" | cut -f1) KiB"
stage "$OUT/build-again/boltdesign.exe" "$OUT/package-again"
pack_zip "$OUT/package-again"
pack_installer "$OUT/package-again"
stage=$OUT/package/$name

phase "tests under Wine"
# A Chinese Windows (code page 936) without a display: Wine's null graphics driver, 96 dpi.
# Wine hands a program no QT_* variable of the Unix environment: the platform the suites run on
# is set in the prefix's own environment.
export WINEPREFIX=$OUT/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=zh_CN.UTF-8
wine=/usr/lib/wine/wine64
[ -d "$WINEPREFIX" ] || "$wine" wineboot --init >/dev/null 2>&1
"$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
"$wine" reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null 2>&1
passed=0 failed=0
pass() { passed=$((passed + 1)); echo "windows: $1: passed"; }
fail() { failed=$((failed + 1)); echo "windows: $1: FAILED" >&2; }
check() { # a name, then a command that succeeds when the check holds
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}
logs=$OUT/logs
rm -rf "$logs" "$OUT/compare" "$OUT/screens"
mkdir -p "$logs" "$OUT/compare" "$OUT/screens"
# The suites find Qt's and the compiler's libraries through Wine's PATH, Qt's plugins and
# translations under Qt's own folder, the fonts beside them in the build.
windows_path() { echo "Z:${1//\//\\}"; }
export WINEPATH="$(windows_path "$QT/bin");$(windows_path "$mingw_gcc");$(windows_path /usr/x86_64-w64-mingw32/lib)"
mkdir -p "$QT/translations"
cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$QT/translations/"
# The sheets' date, fixed: the same sheet on both systems.
export SOURCE_DATE_EPOCH=0
suite() { # a name for the log, the suite's .exe, its arguments
    local log=$logs/$1.txt
    # Qt Test's own log file: Wine loses a console program's output to a Unix pipe.
    if (cd "$OUT/build" && timeout 900 "$wine" "${@:2}" -o "$log,txt" >/dev/null 2>&1); then
        pass "$1 ($(grep -ao '[0-9]* passed, [0-9]* failed, [0-9]* skipped' "$log" | tail -1))"
    else
        grep -a -A4 '^FAIL\|^QFATAL' "$log" | head -40
        fail "$1 (log: $log)"
    fi
}
for exe in "$OUT"/build/tst_*.exe; do
    suite "$(basename "$exe" .exe)" "$exe"
done
# Every character of the fields whole at 144 dpi as well, a scale of one and a half.
"$wine" reg add 'HKCU\Environment' /v QT_SCALE_FACTOR /d 1.5 /f >/dev/null 2>&1
suite tst_layout_144dpi "$OUT/build/tst_layout.exe" everyCharacterShownWhole
"$wine" reg delete 'HKCU\Environment' /v QT_SCALE_FACTOR /f >/dev/null 2>&1

# The command line on the sample designs, against the Linux build's (the command-line suite
# drives Linux tools: bash, pdftotext, mkfifo).
# The program as a student gets it: unpacked from the zip, and nothing of the build's on Wine's
# PATH, so that a library the zip lacks fails here.
unpacked=$OUT/unpacked
rm -rf "$unpacked"
mkdir -p "$unpacked"
bsdtar -xf "$OUT/$name.zip" -C "$unpacked"
exe="$unpacked/$name/boltdesign.exe"
program() { env -u WINEPATH "$wine" "$exe" "$@"; }
check "the zip unpacks with its Chinese names" test -f "$unpacked/$name/examples/紧螺栓.bolt"
check "a second build from nothing packs the same zip, byte for byte" \
    cmp "$OUT/package/$name.zip" "$OUT/package-again/$name.zip"
check "and the same installer" cmp "$OUT/package/$setup" "$OUT/package-again/$setup"
# What Explorer's properties show of the program, and no link or strip time in any binary.
version_resource() {
    /usr/bin/python3 - "$stage" "$version" <<'PY'
import pefile, sys, pathlib
stage, version = pathlib.Path(sys.argv[1]), sys.argv[2]
strings = {}
pe = pefile.PE(str(stage / "boltdesign.exe"))
for info in pe.FileInfo[0]:
    if info.Key == b"StringFileInfo":
        for table in info.StringTable:
            strings.update({k.decode(): v.decode("utf-8") for k, v in table.entries.items()})
wanted = {"ProductName": "螺栓设计", "FileVersion": version, "ProductVersion": version,
          "CompanyName": "The boltdesign developers"}
wrong = {k: strings.get(k) for k, v in wanted.items() if strings.get(k) != v}
manifest = [e for e in pe.DIRECTORY_ENTRY_RESOURCE.entries if e.id == 24]
stamped = [str(p.name) for p in stage.rglob("*") if p.suffix in (".exe", ".dll")
           and pefile.PE(str(p), fast_load=True).FILE_HEADER.TimeDateStamp != 0]
for problem in ([f"{k} is {v!r}" for k, v in wrong.items()] + (["no manifest"] if not manifest else [])
                + [f"{n} carries a time" for n in stamped]):
    print("version resource:", problem)
sys.exit(1 if wrong or not manifest or stamped else 0)
PY
}
check "the version resource (螺栓设计 $version), the manifest, no time in any binary" version_resource
linux=build/release/src/boltdesign
same_version() { [ "$(program --version 2>&1 | tr -d '\r')" = "$("$linux" --version)" ]; }
check "--version as on Linux" same_version
same_report() { # a sample design
    program --report "$1" -o "$OUT/compare/$2-windows.txt" >/dev/null 2>&1 \
        && "$linux" --report "$1" -o "$OUT/compare/$2-linux.txt" \
        && cmp -s "$OUT/compare/$2-windows.txt" "$OUT/compare/$2-linux.txt"
}
same_sheet() { # a sample design
    program --sheet "$1" -o "$OUT/compare/$2-windows.pdf" >/dev/null 2>&1 \
        && "$linux" --sheet "$1" -o "$OUT/compare/$2-linux.pdf" \
        && pdftotext -raw "$OUT/compare/$2-windows.pdf" "$OUT/compare/$2-windows.pdf.txt" \
        && pdftotext -raw "$OUT/compare/$2-linux.pdf" "$OUT/compare/$2-linux.pdf.txt" \
        && diff -u "$OUT/compare/$2-linux.pdf.txt" "$OUT/compare/$2-windows.pdf.txt"
}
n=0
for design in examples/*.bolt; do
    n=$((n + 1))
    check "--report $design, the same bytes" same_report "$design" "$n"
    check "--sheet $design, the same text" same_sheet "$design" "$n"
done
# A design in a folder with a Chinese name, given on the command line.
chinese=$OUT/compare/学生作业
mkdir -p "$chinese"
cp examples/松螺栓.bolt "$chinese/第一次 设计.bolt"
chinese_path() {
    program --report "$chinese/第一次 设计.bolt" -o "$chinese/报告.txt" >/dev/null 2>&1 \
        && "$linux" --report "$chinese/第一次 设计.bolt" -o "$chinese/linux.txt" \
        && cmp -s "$chinese/报告.txt" "$chinese/linux.txt"
}
check "--report with Chinese in the path" chinese_path
report_to_stdout() {
    program --report "$chinese/第一次 设计.bolt" -o - >"$chinese/stdout.txt" 2>/dev/null \
        && cmp -s "$chinese/stdout.txt" "$chinese/linux.txt"
}
check "--report to standard output, the same bytes" report_to_stdout

# Every control where it is on Linux; a picture of every screen drawn by the Windows platform.
QT_QPA_PLATFORM=offscreen build/release/tools/screenshots --geometry "$OUT/compare/geometry-linux.txt" \
    >/dev/null 2>&1
(cd "$OUT/build" && "$wine" screenshots.exe --geometry "$OUT/compare/geometry-windows.txt" >/dev/null 2>&1) || true
check "every control's geometry as on Linux" diff -u "$OUT/compare/geometry-linux.txt" \
    <(tr -d '\r' <"$OUT/compare/geometry-windows.txt" 2>/dev/null)
(cd "$OUT/build" && "$wine" screenshots.exe -platform windows "$OUT/screens" >/dev/null 2>&1) || true
check "a picture of every screen ($OUT/screens)" test "$(ls "$OUT"/screens/*.png 2>/dev/null | wc -l)" -eq 4

# The program in a window of the Windows platform; a second start hands its design over and
# ends at once, the first one goes on.
two_starts() {
    env -u WINEPATH "$wine" "$exe" -platform windows >"$logs/first-start.txt" 2>&1 &
    local first=$!
    sleep 8
    timeout 30 env -u WINEPATH "$wine" "$exe" -platform windows "$chinese/第一次 设计.bolt" >"$logs/second-start.txt" 2>&1
    local second=$?
    sleep 2
    local running=no
    kill -0 "$first" 2>/dev/null && running=yes
    kill "$first" 2>/dev/null
    wait "$first" 2>/dev/null || true
    [ "$second" -eq 0 ] && [ "$running" = yes ]
}
check "a second start hands its design to the running copy" two_starts

# Waits until a copy of the program runs whose command line holds this text, then ends every
# copy: what a double click or a shortcut started.
started_with() { # a text of the command line
    local tries=0
    until pgrep -af 'boltdesign\.exe' | grep -qF "$1"; do
        tries=$((tries + 1))
        [ "$tries" -le 60 ] || { pkill -f 'boltdesign\.exe' || true; return 1; }
        sleep 0.5
    done
    pkill -f 'boltdesign\.exe' || true
    sleep 1
}
# What the registry holds under a key: reg writes in the console's code page (936).
reg_query() { # a key
    "$wine" reg query "$1" 2>/dev/null | iconv -f GBK -t UTF-8 | tr -d '\r'
}
# A sample design opened as Explorer opens it: through the file's association.
opens_through_association() { # the program's folder, as Windows names it
    local design=$OUT/compare/双击打开.bolt key status=0
    cp examples/紧螺栓.bolt "$design"
    pkill -f 'boltdesign\.exe' || true
    reg_query 'HKCU\Software\Classes\boltdesign.design\shell\open\command' \
        | grep -qF "\"$1\\boltdesign.exe\" \"%1\"" || return 1
    # Windows looks a file type up in the user's classes merged over the machine's; Wine only
    # in the machine's: there the user's are copied for the time of the check.
    for key in .bolt boltdesign.design; do
        "$wine" reg copy "HKCU\\Software\\Classes\\$key" "HKLM\\Software\\Classes\\$key" /s /f \
            >/dev/null 2>&1 || status=1
    done
    # Without the association Wine's shell would wait on its message box.
    [ "$status" -eq 0 ] && timeout 30 "$wine" start /unix "$design" >/dev/null 2>&1 \
        && started_with "双击打开.bolt" || status=1
    for key in .bolt boltdesign.design; do
        "$wine" reg delete "HKLM\\Software\\Classes\\$key" /f >/dev/null 2>&1 || true
    done
    return "$status"
}

# The file association, as the script in the zip writes it, tried by opening a design.
associate() {
    (cd "$unpacked/$name" && "$wine" cmd /c associate-bolt-files.cmd >/dev/null 2>&1) \
        && opens_through_association "$(windows_path "$unpacked/$name")"
}
check "*.bolt opens with the program (associate-bolt-files.cmd, a design opened)" associate

# The installer, as a student without administrator rights runs it: silent, into the user's
# programs folder; the shortcut starts the program, a design opens through the association,
# the uninstall entry says what it is; the uninstaller leaves no file, shortcut or key.
user_dir=$WINEPREFIX/drive_c/users/$(whoami)
installed=$user_dir/AppData/Local/Programs/boltdesign
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/螺栓设计.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\boltdesign'
install() {
    "$wine" reg delete 'HKCU\Software\Classes\.bolt' /f >/dev/null 2>&1 || true
    "$wine" reg delete 'HKCU\Software\Classes\boltdesign.design' /f >/dev/null 2>&1 || true
    "$wine" "$OUT/$setup" /S >/dev/null 2>&1 && test -f "$installed/boltdesign.exe" \
        && test -f "$installed/examples/紧螺栓.bolt" && test -f "$shortcut"
}
check "$setup installs silently for the user, with its Start-menu shortcut" install
uninstall_entry() {
    local entry
    entry=$(reg_query "$uninstall_key")
    for value in "DisplayName.*螺栓设计" "DisplayVersion.*$version" \
        "Publisher.*The boltdesign developers" "EstimatedSize" "UninstallString"; do
        grep -q "$value" <<<"$entry" || { echo "uninstall entry: no $value" >&2; return 1; }
    done
}
check "the uninstall entry: name, version, publisher, size" uninstall_entry
shortcut_starts() {
    pkill -f 'boltdesign\.exe' || true
    "$wine" start /unix "$shortcut" >/dev/null 2>&1
    started_with "Programs\\boltdesign\\boltdesign.exe"
}
check "the shortcut 螺栓设计 starts the installed program" shortcut_starts
check "*.bolt opens with the installed program (a design opened)" \
    opens_through_association "C:\\users\\$(whoami)\\AppData\\Local\\Programs\\boltdesign"
uninstall() {
    "$wine" "$installed/uninstall.exe" /S >/dev/null 2>&1 || return 1
    # The uninstaller runs from a copy of itself (Un_A.exe in the temporary folder) and returns
    # at once: wait for the folder to go and for the copy to end.
    local tries=0
    while { [ -e "$installed" ] || pgrep -f 'Un_[A-Z]\.exe' >/dev/null; } && [ "$tries" -lt 120 ]; do
        sleep 0.5
        tries=$((tries + 1))
    done
    local left=()
    [ -e "$installed" ] && left+=("$(find "$installed" | head -5)")
    [ -e "$shortcut" ] && left+=("the shortcut")
    for key in 'HKCU\Software\Classes\.bolt' 'HKCU\Software\Classes\boltdesign.design' \
        "$uninstall_key" 'HKCU\Software\boltdesign'; do
        "$wine" reg query "$key" >/dev/null 2>&1 && left+=("$key")
    done
    [ ${#left[@]} -eq 0 ] || { printf 'left behind: %s\n' "${left[@]}" >&2; return 1; }
}
check "the uninstaller leaves no file, shortcut or key" uninstall

# The characters of the fields as dark under Windows as on Linux: the mean darkness of their
# pixels (screenshots --ink), Windows' GDI drawing against FreeType's, field by field.
QT_QPA_PLATFORM=offscreen build/release/tools/screenshots --ink "$OUT/compare/ink-linux.txt" \
    >/dev/null 2>&1
(cd "$OUT/build" && "$wine" screenshots.exe -platform windows --ink "$OUT/compare/ink-windows.txt" \
    >/dev/null 2>&1) || true
as_dark() {
    tr -d '\r' <"$OUT/compare/ink-windows.txt" | awk '
        NR == FNR { linux[$1 " " $2] = $3; next }
        ($1 " " $2) in linux && linux[$1 " " $2] > 0 { ratio = $3 / linux[$1 " " $2]; sum += ratio; n++
            if (ratio < least || n == 1) least = ratio }
        END { if (!n) exit 1
              printf "ink: Windows draws the fields %.0f%% as dark as Linux (the palest %.0f%%, %d fields)\n", 100 * sum / n, 100 * least, n
              exit !(sum / n >= 0.85 && least >= 0.7) }' "$OUT/compare/ink-linux.txt" -
}
check "the fields' characters as dark as on Linux" as_dark

phase "done"
echo "windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

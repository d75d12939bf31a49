# A private Wine for each architecture: its own prefix under build/, and its own display. Sourced by common.sh.

wine_folder=/usr/lib/wine

kernel_runs_x86() { "$wine_folder/wine" --version &>/dev/null; }

# install_wine ARCH...
install_wine() {
    local packages=(wine wine64 xvfb fonts-wine fonts-dejavu-core)
    if [[ $* == *x86* ]]; then packages+=(wine32:i386); fi
    install_packages "${packages[@]}"
    if [[ $* == *x86* ]] && ! kernel_runs_x86; then install_packages qemu-user gcc; fi
}

# Makes a 32-bit Wine loader that runs under qemu. Wine starts every child process through the file beside the running
# loader, and finds its libraries and data relative to it: hence a private copy of that corner of /usr.
make_emulated_loader() {
    local tree=$1 loader=$1/lib/wine/wine
    mkdir -p "$tree/lib/wine"
    ln -sfn /usr/share "$tree/share"
    ln -sfn /usr/lib/i386-linux-gnu "$tree/lib/i386-linux-gnu"
    cp "$wine_folder/wine" "$loader.elf"
    gcc -m32 -O2 -fPIC -shared -nostdlib -fno-builtin -o "$tree/noreplace.so" "$root/scripts/lib/noreplace.c"
    cat >"$loader" <<SCRIPT
#!/bin/sh
WINELOADERNOEXEC=1 exec qemu-i386 -E "LD_PRELOAD=$tree/noreplace.so" -0 "$loader" "$loader.elf" "\$@"
SCRIPT
    chmod +x "$loader"
}

choose_loader() {
    if [[ $1 == x64 ]]; then
        export WINEARCH=win64 WINELOADER=$wine_folder/wine64
    elif kernel_runs_x86; then
        export WINEARCH=win32 WINELOADER=$wine_folder/wine
    else
        export WINEARCH=win32 WINELOADER=$root/build/wine/qemu/lib/wine/wine
        [[ -x $WINELOADER ]] || make_emulated_loader "$root/build/wine/qemu"
    fi
}

start_display() {
    local announcement=$WINEPREFIX.display
    : >"$announcement"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset \
        3>"$announcement" &>>"$wine_log" {wine_lock}>&- &
    xvfb_pid=$!
    until [[ -s $announcement ]]; do
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start; see $wine_log"
        sleep 0.05
    done
    export DISPLAY=:$(<"$announcement")
}

make_prefix() {
    local settings=$root/scripts/lib/prefix.reg
    cmp -s "$settings" "$WINEPREFIX/prefix.reg" && return
    say "Making the Wine prefix ${WINEPREFIX#"$root/"}"
    { "$WINELOADER" wineboot --init && "$WINELOADER" regedit /S "$(windows_path "$settings")"; } &>>"$wine_log" ||
        fail "Wine cannot make its prefix; see $wine_log, remove $WINEPREFIX and try again"
    # Debian's Wine does not find its own Tahoma, the font of its dialogs.
    ln -sf /usr/share/wine/fonts/{tahoma,tahomabd,marlett,symbol,wingding}.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    # Colours and fonts are read when Wine starts.
    stop_wineserver
    cp "$settings" "$WINEPREFIX/prefix.reg"
}

stop_wineserver() {
    "$WINESERVER" -k &>/dev/null || true
    "$WINESERVER" -w &>/dev/null || true
}

close_wine() {
    stop_wineserver
    if [[ -n ${xvfb_pid:-} ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}

# open_wine ARCH [--visible]: readies Wine until this shell exits, on a private display or on the user's.
open_wine() {
    local arch=$1
    install_wine "$arch"
    mkdir -p "$root/build/wine"
    wine_log=$root/build/wine/$arch.log

    # A prefix has one cursor and one foreground window, so runs take turns.
    exec {wine_lock}>"$root/build/wine/$arch.lock"
    flock -n "$wine_lock" || { say "Waiting for another run that uses the $arch Wine" && flock "$wine_lock"; }
    : >"$wine_log"

    export VEYRA_OPEN_WINE=$arch WINEPREFIX=$root/build/wine/$arch WINESERVER=$wine_folder/wineserver64
    export WINEDEBUG=${WINEDEBUG:--all} LC_ALL=C.UTF-8
    # No offers to install add-ons, no entries in the user's menus, no debugger that waits after a crash.
    export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe,winebus.sys,wineusb.sys="
    choose_loader "$arch"
    trap close_wine EXIT
    [[ ${2:-} == --visible ]] || start_display
    make_prefix
    "$WINESERVER" -p &>>"$wine_log" {wine_lock}>&- || true
}

# run_in_wine PROGRAM [ARGUMENT...]: output goes through a file, since Wine's background processes hold a pipe open.
run_in_wine() {
    local output pid
    output=$(mktemp)
    "$WINELOADER" "$@" &>"$output" &
    pid=$!
    tail --pid "$pid" --sleep-interval 0.1 --lines +1 --follow "$output"
    rm -f "$output"
    wait "$pid"
}

windows_path() {
    local path
    path=$(realpath -m "$1")
    printf 'Z:%s' "${path//\//\\}"
}

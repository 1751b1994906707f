# Sourced by the desktop scripts. start_private_display NAME starts an Xvfb of their own,
# sets server to its process and exports DISPLAY; it ends the script (saying so as NAME)
# when no server starts. The server writes the number of the display it found free once it
# accepts clients; -noreset keeps it from resetting (and dropping a client just connecting)
# whenever its last client, such as xdotool, leaves.
start_private_display() {
    local name=$1 number
    exec 3< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null)
    server=$!
    read -r -t 10 number <&3 || { echo "$name: Xvfb did not start" >&2; exit 2; }
    export DISPLAY=:$number
}

#!/usr/bin/env bash
# scripts/many-farms on two machines over ssh, both this one: a second sshd started here listens
# on two loopback addresses (127.0.0.2 and 127.0.0.3) with a host key, a login key and a
# configuration of its own in a temporary folder, and is stopped at the end; GNU Parallel logs in
# to each address by the key. The farms, the script and OUTDIR lie on one file system, as they lie
# on a folder shared by the machines. The run writes the same all.csv and failed.txt as the run on
# this machine's jobs, and both addresses ran farms. Without sshd the test reports itself skipped
# (status 77).
#   many-farms-ssh-test.sh MANY-FARMS PROGRAM STANDARDFARM
set -euo pipefail
script=$1
program=$2
export VERDANE_PROGRAM=$program
key=stock.OnFarm.GrossMilkSolids
sshd=$(command -v sshd || echo /usr/sbin/sshd)
for command in "$sshd" ssh ssh-keygen parallel python3; do
  if ! command -v "$command" >/dev/null; then
    echo "skipped: $command is not installed (the openssh-server package has sshd)"
    exit 77
  fi
done
work=$(mktemp -d)
pid=""
stop_sshd() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap stop_sshd EXIT
# shellcheck source=many-farms-fixture.sh
source "$(dirname "$0")/many-farms-fixture.sh"
make_farms "$3"

ssh-keygen -q -t ed25519 -N '' -C many-farms-host -f "$work/host_key"
ssh-keygen -q -t ed25519 -N '' -C many-farms-login -f "$work/login_key"
cp "$work/login_key.pub" "$work/authorized_keys"
chmod 600 "$work/authorized_keys"
# A port free on both addresses.
port=$(python3 -c '
import socket
for _ in range(50):
    s = socket.socket(); s.bind(("127.0.0.2", 0)); port = s.getsockname()[1]
    t = socket.socket()
    try:
        t.bind(("127.0.0.3", port))
    except OSError:
        continue
    finally:
        s.close(); t.close()
    print(port); break')
[ -n "$port" ] || fail "no port is free on both loopback addresses"
cat >"$work/sshd_config" <<CONF
ListenAddress 127.0.0.2:$port
ListenAddress 127.0.0.3:$port
HostKey $work/host_key
AuthorizedKeysFile $work/authorized_keys
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
AllowUsers $(id -un)
StrictModes no
UsePAM no
PidFile $work/sshd.pid
CONF
# Run as root, sshd wants its privilege-separation folder, which only a running system sshd makes.
if [ "$(id -u)" -eq 0 ] && [ ! -d /run/sshd ]; then mkdir -p /run/sshd && chmod 755 /run/sshd; fi
"$sshd" -D -e -f "$work/sshd_config" 2>"$work/sshd.log" &
pid=$!
ssh_command="ssh -i $work/login_key -p $port -o BatchMode=yes -o StrictHostKeyChecking=no"
ssh_command+=" -o UserKnownHostsFile=/dev/null -o LogLevel=ERROR -o ConnectTimeout=5"
for address in 127.0.0.2 127.0.0.3; do
  for _ in $(seq 1 100); do
    # shellcheck disable=SC2086 # the command and its options are split on purpose
    $ssh_command "$address" true 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || fail "sshd did not start: $(cat "$work/sshd.log")"
    sleep 0.1
  done
  # shellcheck disable=SC2086
  $ssh_command "$address" true || fail "no login to $address: $(tail -5 "$work/sshd.log")"
done

"$script" "$work/list.txt" "$work/local" /CMC "$key" >/dev/null 2>&1 || true
[ -s "$work/local/all.csv" ] || fail "the run on this machine's jobs wrote no all.csv"
status=0
summary=$("$script" "$work/list.txt" "$work/ssh" /CMC "$key" -- --ssh "$ssh_command" \
  --sshlogin 2/127.0.0.2,2/127.0.0.3 2>&1) || status=$?
[ $status -eq 1 ] || fail "the run over ssh ended with status $status, not 1: $summary"
[ "$summary" = "12 of 14 farms written; failures in $work/ssh/failed.txt" ] ||
  fail "the run over ssh says: $summary"
cmp "$work/local/all.csv" "$work/ssh/all.csv" || fail "all.csv over ssh differs from the local one"
cmp "$work/local/failed.txt" "$work/ssh/failed.txt" ||
  fail "failed.txt over ssh differs: $(cat "$work/ssh/failed.txt")"
# The joblog's second column names the machine each batch ran on.
hosts=$(tail -n +2 "$work/ssh/joblog" | cut -f2 | sort -u | tr '\n' ' ')
[[ $hosts == *127.0.0.2* && $hosts == *127.0.0.3* ]] || fail "the batches ran on $hosts, not on both addresses"
echo "many-farms over ssh: all checks passed"

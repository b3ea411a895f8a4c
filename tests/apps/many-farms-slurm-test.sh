#!/usr/bin/env bash
# scripts/many-farms --slurm on a one-node cluster started here (munge, slurmctld and slurmd on
# localhost, from a generated slurm.conf in a temporary folder, stopped at the end): the job
# array and its merge job write the same all.csv as the run on GNU Parallel. Without Slurm the
# test reports itself skipped (status 77).
#   many-farms-slurm-test.sh MANY-FARMS PROGRAM STANDARDFARM
set -euo pipefail
script=$1
program=$2
export VERDANE_PROGRAM=$program
key=stock.OnFarm.GrossMilkSolids
for command in munged slurmctld slurmd sbatch squeue parallel; do
  if ! command -v "$command" >/dev/null; then
    echo "skipped: $command is not installed (VERDANE_SLURM=ON scripts/setup installs Slurm)"
    exit 77
  fi
done
work=$(mktemp -d)
cluster=$work/cluster
daemons=()
stop_cluster() {
  local pid
  for pid in "${daemons[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -f "$cluster/munged.pid" ] && kill "$(cat "$cluster/munged.pid")" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap stop_cluster EXIT
# shellcheck source=many-farms-fixture.sh
source "$(dirname "$0")/many-farms-fixture.sh"
make_farms "$3"

mkdir -p "$cluster/state" "$cluster/spool"
head -c 1024 /dev/urandom >"$cluster/munge.key"
chmod 400 "$cluster/munge.key"
munged --force --key-file="$cluster/munge.key" --socket="$cluster/munge.sock" \
  --pid-file="$cluster/munged.pid" --log-file="$cluster/munged.log" \
  --seed-file="$cluster/munged.seed" || fail "munged did not start: $(cat "$cluster/munged.log")"
read -r controller_port node_port < <(python3 -c '
import socket
s = [socket.socket() for _ in range(2)]
for x in s: x.bind(("127.0.0.1", 0))
print(*[x.getsockname()[1] for x in s])')
user=$(id -un)
cat >"$cluster/slurm.conf" <<CONF
ClusterName=manyfarmstest
SlurmctldHost=localhost
SlurmctldPort=$controller_port
SlurmdPort=$node_port
AuthType=auth/munge
AuthInfo=socket=$cluster/munge.sock
CredType=cred/munge
SlurmUser=$user
SlurmdUser=$user
StateSaveLocation=$cluster/state
SlurmdSpoolDir=$cluster/spool
SlurmctldPidFile=$cluster/slurmctld.pid
SlurmdPidFile=$cluster/slurmd.pid
SlurmctldLogFile=$cluster/slurmctld.log
SlurmdLogFile=$cluster/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
SchedulerType=sched/builtin
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
ReturnToService=2
MpiDefault=none
NodeName=localhost CPUs=2 State=UNKNOWN
PartitionName=manyfarms Nodes=localhost Default=YES MaxTime=INFINITE State=UP
CONF
export SLURM_CONF=$cluster/slurm.conf
# In the foreground of a background job each, so that the end stops exactly these.
slurmctld -D -c -f "$SLURM_CONF" &
daemons+=($!)
slurmd -D -N localhost -f "$SLURM_CONF" &
daemons+=($!)
for _ in $(seq 1 240); do
  sinfo -h -o %t 2>/dev/null | grep -q idle && break
  sleep 0.5
done
sinfo -h -o %t 2>/dev/null | grep -q idle ||
  fail "the node is not idle: $(sinfo 2>&1); $(tail -5 "$cluster/slurmctld.log" "$cluster/slurmd.log")"

"$script" "$work/list.txt" "$work/parallel" /CMC "$key" >/dev/null 2>&1 || true
[ -s "$work/parallel/all.csv" ] || fail "the run on GNU Parallel wrote no all.csv"
submitted=$("$script" --slurm --max-jobs 2 "$work/list.txt" "$work/slurm" /CMC "$key") ||
  fail "the submission failed: $submitted"
[[ $submitted =~ merge\ job\ ([0-9]+) ]] || fail "the submission names no merge job: $submitted"
merge_job=${BASH_REMATCH[1]}
grep -q '^#SBATCH --array=1-14%2$' "$work/slurm/job.sbatch" || fail "job.sbatch: $(cat "$work/slurm/job.sbatch")"
for _ in $(seq 1 480); do
  [ -z "$(squeue -h -j "$merge_job" 2>/dev/null)" ] && break
  sleep 0.5
done
[ -z "$(squeue -h -j "$merge_job" 2>/dev/null)" ] || fail "the merge job did not end: $(squeue)"
[ "$(cat "$work/slurm/logs/merge.out")" = "12 of 14 farms written; failures in $work/slurm/failed.txt" ] ||
  fail "the merge job says: $(cat "$work/slurm/logs/merge.out")"
cmp "$work/parallel/all.csv" "$work/slurm/all.csv" || fail "the Slurm all.csv differs from the one on GNU Parallel"
cmp "$work/parallel/failed.txt" "$work/slurm/failed.txt" ||
  fail "the Slurm failed.txt differs: $(cat "$work/slurm/failed.txt")"
echo "many-farms on Slurm: all checks passed"

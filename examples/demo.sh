#!/bin/sh
# Runs the sample campaign through the whole suite.
#
#     demo.sh PROGRAMS RESULTS
#
# PROGRAMS is the folder of the five programs. RESULTS is the folder to work in; the results of an
# earlier demo there are replaced.
set -eu

examples=$(cd "$(dirname "$0")" && pwd)
programs=$(cd "$1" && pwd)
mkdir -p "$2"
cd "$2"

# The answer files hold no answer to "Overwrite it?".
rm -f epoch1.dat epoch2.dat epoch2t.dat fezdun.lis pirmox.lis sublek.lis glavup.lis glavup.plt
cp "$examples"/epoch?.adj "$examples"/epoch?.obs .

for answers in "$examples"/answers/*.txt; do
    step=$(basename "$answers" .txt)
    "$programs/${step#*-}" <"$answers"
    echo
done

cat <<EOF

The listings are in $(pwd):
  fezdun.lis   how well the first epoch was measured
  pirmox.lis   the datum shift between the epochs
  sublek.lis   what is left after that shift: station SLOPE has moved
  glavup.lis   the strain that its movement causes
EOF

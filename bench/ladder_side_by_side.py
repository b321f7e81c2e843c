#!/usr/bin/env python3
"""10,000,001 rows of the window's ladder (2500 cycles of 1000 levels, returns to zero) written to
a file by tessarin-cli and by ladder_reference.py, taken in turns so that both meet the same load.
Checks that the two files are the same bytes, then prints each one's median time of the runs, per
row, and their ratio.

Usage: ladder_side_by_side.py TESSARIN_CLI [RUNS] [FOLDER]
"""

import filecmp
import os
import statistics
import subprocess
import sys
import tempfile
import time

CYCLES, STEP, LEVELS = 2500, 1, 1000
ROWS = 1 + 4 * CYCLES * LEVELS


def timed(command):
    start = time.perf_counter()
    subprocess.run(command, check=True)
    return time.perf_counter() - start


def main():
    cli = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    folder = sys.argv[3] if len(sys.argv) > 3 else tempfile.gettempdir()
    ours = os.path.join(folder, 'ladder_tessarin.csv')
    theirs = os.path.join(folder, 'ladder_python.csv')
    reference = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'ladder_reference.py')
    cli_command = [cli, '--cycles', str(CYCLES), '--step', str(STEP), '--final',
                   str(STEP * LEVELS), '--output', ours]
    python_command = [sys.executable, reference, str(CYCLES), str(STEP), str(LEVELS), theirs]
    cli_times, python_times = [], []
    for _ in range(runs):
        cli_times.append(timed(cli_command))
        python_times.append(timed(python_command))
    same = filecmp.cmp(ours, theirs, shallow=False)
    for path in (ours, theirs):
        os.remove(path)
    if not same:
        sys.exit('the two files differ')
    cli_median, python_median = statistics.median(cli_times), statistics.median(python_times)
    print(f'{ROWS:,} rows, median of {runs} runs each, the same bytes')
    print(f'tessarin-cli: {cli_median * 1e3:.0f} ms, {cli_median * 1e9 / ROWS:.1f} ns a row'
          f' (fastest {min(cli_times) * 1e3:.0f} ms)')
    print(f'Python:       {python_median * 1e3:.0f} ms, {python_median * 1e9 / ROWS:.1f} ns a row'
          f' (fastest {min(python_times) * 1e3:.0f} ms)')
    print(f'ratio:        {cli_median / python_median:.3f}')


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""The window's ladder with returns to zero, written by a plain Python script: what the command
line's table writing is measured against. For whole cycles and whole levels (final / step) it
writes the same bytes as `tessarin-cli --cycles C --step S --final F --output FILE` (CSV, byte
order mark, header).

Usage: ladder_reference.py CYCLES STEP LEVELS FILE
"""

import sys


def main():
    cycles, step, levels, path = int(sys.argv[1]), float(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    with open(path, 'w', encoding='utf-8-sig', newline='') as f:
        f.write('时间,幅值\r\n')
        f.write('0,0.00\r\n')
        t = 1
        for level in range(1, levels + 1):
            k = step * level
            peak, trough = '%.2f' % k, '%.2f' % -k
            for _ in range(cycles):
                for x in (peak, '0.00', trough, '0.00'):
                    f.write('%d,%s\r\n' % (t, x))
                    t += 1


if __name__ == '__main__':
    main()

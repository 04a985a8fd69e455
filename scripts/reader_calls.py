#!/usr/bin/env python3
"""Turns a dbus-monitor log of the accessibility bus into the list of calls a
screen reader made to the program after each marked key, with each call's
object named by how it is reached from what the reader holds then: the
focus ("focus"), the active window ("window"), the application ("app") or
the objects the action told the reader had come to show, in the order
told ("shown0", "shown1", ...), then parents ("^"), children ("/i") and
relation targets ("~i"), as learnt from the program's own answers over the
whole log. An object the answers never tie to those is named "?".

With the recording's folder, also prints per measured key the program's CPU
time (cpu.log, in ns) and the time from the key (pressed.log) to the
first words the speech server was given that are not the key's own echo
(speech-dispatcher.log).

usage: reader_calls.py recording-folder calls.txt
"""
import collections
import re
import sys
import time

HEAD = re.compile(r'^(method call|method return|signal|error) time=([\d.]+) sender=(\S+) -> '
                  r'destination=(\(null destination\)|\S+)(?: serial=(\d+))?(.*)$')
FIELD = re.compile(r'(\w+)=([^;]*)')
PATH = re.compile(r'object path "([^"]+)"')
ROOT = '/org/a11y/atspi/accessible/root'


def messages(lines):
    msg = None
    for line in lines:
        m = HEAD.match(line)
        if m:
            if msg:
                yield msg
            kind, time, sender, dest, serial, rest = m.groups()
            msg = dict(kind=kind, time=float(time), sender=sender, dest=dest, serial=int(serial or -1),
                       body=[], **{k: v.strip() for k, v in FIELD.findall(rest)})
        elif msg is not None:
            msg['body'].append(line.strip())
    if msg:
        yield msg


def scalars(body):
    """The plain arguments of a call: strings and integers, in order."""
    out = []
    for b in body:
        m = re.match(r'^(?:string "(.*)"|u?int(?:32|64) (-?\d+)|boolean (\w+))$', b)
        if m:
            out.append(m.group(1) if m.group(1) is not None else (m.group(2) or m.group(3)))
    return out


def main():
    work, out = sys.argv[1], sys.argv[2]
    with open(work + '/monitor.log', errors='replace') as f:
        msgs = list(messages(f))
    # The program: the one answering most calls on accessible objects.
    dests = collections.Counter(m['dest'] for m in msgs if m['kind'] == 'method call'
                                and m.get('path', '').startswith('/org/a11y/atspi/accessible/'))
    program = dests.most_common(1)[0][0]
    calls = {m['serial']: m for m in msgs if m['kind'] == 'method call' and m['dest'] == program}
    edges = collections.defaultdict(dict)  # path -> {step: path}
    index = {}
    # What the program's answers tie together.
    for m in msgs:
        if m['kind'] != 'method return' or m['sender'] != program:
            continue
        c = calls.get(int(m.get('reply_serial', -1)))
        if not c:
            continue
        got = [p for p in PATH.findall('\n'.join(m['body'])) if p.startswith('/org/a11y/atspi/accessible/')]
        args = scalars(c['body'])
        member, path = c['member'], c['path']
        if member == 'GetChildAtIndex' and got and args:
            edges[path]['/' + args[0]] = got[0]
            edges[got[0]].setdefault('^', path)
        elif member == 'GetChildren':
            for i, p in enumerate(got):
                edges[path]['/%d' % i] = p
                edges[p].setdefault('^', path)
        elif member == 'Get' and args[-1:] == ['Parent'] and got:
            edges[path]['^'] = got[0]
        elif member == 'GetRelationSet':
            for i, p in enumerate(got):
                edges[path].setdefault('~%d' % i, p)
        elif member == 'GetIndexInParent':
            index[path] = scalars(m['body'])[0]
    # A parent and an index in it make a child.
    for path, i in index.items():
        parent = edges.get(path, {}).get('^')
        if parent and int(i) >= 0:
            edges[parent].setdefault('/' + i, path)
    held = {'app': ROOT}

    def reach(path, anchors):
        """The shortest way to path from the anchors ({path: name}), or None."""
        seen = dict(anchors)
        if path in seen:
            return seen[path]
        queue = collections.deque(seen.items())
        while queue:
            p, via = queue.popleft()
            for step, q in sorted(edges.get(p, {}).items()):
                if q in seen:
                    continue
                seen[q] = via + step
                if q == path:
                    return seen[q]
                queue.append((q, seen[q]))
        return None

    def name(path):
        if path == held.get('focus'):
            return 'focus'
        if path == held.get('window'):
            return 'window'
        # From what the reader holds, else from what it was told showed.
        return (reach(path, {held[a]: a for a in ('app', 'window', 'focus') if a in held})
                or reach(path, {p: 'shown%d' % i for i, p in reversed(list(enumerate(shown)))}) or '?')

    action = None
    rows, counts = [], collections.Counter()
    shown = []  # what the action told the reader had come to show
    for m in msgs:
        if m['kind'] == 'signal' and m.get('path') == '/mark':
            action = scalars(m['body'])[0]
            shown = []
            if action not in ('-', 'end'):
                rows.append('# action %s' % action)
            continue
        if (m['kind'] == 'signal' and m['sender'] == program and m['member'] == 'StateChanged'
                and scalars(m['body'])[:2] == ['showing', '1'] and m['path'] not in shown):
            shown.append(m['path'])
        if action in (None, 'end', '-'):
            if m['kind'] == 'signal' and m['sender'] == program:
                track(m, held)
            continue
        if m['kind'] == 'signal' and m['sender'] == program:
            track(m, held)
            detail = scalars(m['body'])[:1]
            rows.append('event %s %s.%s %s' % (name(m['path']), m['interface'].split('.')[-1], m['member'],
                                                ' '.join(detail)))
        elif m['kind'] == 'method call' and m['dest'] == program:
            args = scalars(m['body'])
            if m['member'] == 'Get' or m['member'] == 'GetAll':
                what = 'Get %s' % '.'.join(a.split('.')[-1] for a in args)
            else:
                what = '%s.%s %s' % (m['interface'].split('.')[-1], m['member'], ' '.join(args))
            rows.append('call %s %s' % (name(m['path']), what.strip()))
            counts[action] += 1
    with open(out, 'w') as f:
        f.write('# What Orca asked the program after a Tab, an Execute and a refused Execute\n# in the ASME VIII-2 design window\n'
                '# (scripts/record_reader_calls.sh; replayed by BM_Div2OrcaCalls). Objects:\n'
                '# focus, window, app, shownN (the Nth object told shown), then\n'
                '# ^ parent, /i child i, ~i relation target i; ? reached no way the log shows.\n')
        f.write('\n'.join(rows) + '\n')
    for a, n in counts.items():
        print('%s: %d calls' % (a, n))
    said = spoken(work + '/speech-dispatcher.log')
    pressed = [line.split('\t') for line in open(work + '/pressed.log').read().splitlines()]
    cpu = [line.split('\t') for line in open(work + '/cpu.log').read().splitlines()]
    for (what, key, at), (_, ns) in zip(pressed, cpu):
        if what == '-':
            continue
        at = float(at)
        echo = key.lower() + ' '
        first = next(((t, words) for t, words in said if t > at and words != echo), None)
        heard = '%.2f s to "%s"' % (first[0] - at, first[1][:60]) if first else 'nothing said'
        print('%s: program CPU %.1f ms; %s' % (what, int(ns) / 1e6, heard))


def spoken(log):
    """What the speech server was given to say, with the time it came."""
    out = []
    line = re.compile(r'^\[\w+ (\w+ +\d+ [\d:]+ \d+) : (\d+)\] speechd: +Queueing message \|(.*)\| with')
    for text in open(log, errors='replace'):
        m = line.match(text)
        if m:
            t = time.mktime(time.strptime(m.group(1), '%b %d %H:%M:%S %Y')) + int(m.group(2)) / 1e6
            out.append((t, re.sub(r'<[^>]*>', '', m.group(3))))
    return out


def track(m, held):
    """What the reader holds after an event: the focus and the active window."""
    args = scalars(m['body'])
    if m['member'] == 'StateChanged' and args[:2] == ['focused', '1']:
        held['focus'] = m['path']
    elif m['interface'].endswith('Event.Window') and m['member'] == 'Activate':
        held['window'] = m['path']


if __name__ == '__main__':
    main()

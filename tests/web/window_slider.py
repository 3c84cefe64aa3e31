#!/usr/bin/env python3
"""Moves a slider of a running panel's window one step as a screen reader's user does, over AT-SPI:
window_slider.py PID NAME ACTION (ACTION "Increase" or "Decrease"). The browser tests use it for a
change made in the window. Exits 1 when the window or the slider cannot be found."""

import sys
import time

import pyatspi


def find_window(pid):
    # The panel registers once its event loop runs; the registry is asked again until then.
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        for application in pyatspi.Registry.getDesktop(0):
            try:
                if application is not None and application.get_process_id() == pid and application.childCount > 0:
                    return application
            except Exception:
                continue
        time.sleep(0.2)
    return None


def find_slider(window, name):
    stack = [window]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node.getRoleName() == "slider" and node.name == name:
            return node
        stack.extend(node[i] for i in range(node.childCount))
    return None


def main(pid, name, action):
    window = find_window(pid)
    slider = find_slider(window, name) if window is not None else None
    if slider is None:
        print(f"no slider {name!r} in the window of process {pid}")
        return 1
    actions = slider.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == action:
            actions.doAction(i)
            return 0
    print(f"the slider {name!r} offers no action {action!r}")
    return 1


if __name__ == "__main__":
    sys.exit(main(int(sys.argv[1]), sys.argv[2], sys.argv[3]))

"""The 3-D page in headless Chromium on software WebGL (SwiftShader), for
bench/run: how long the first frame of each page given takes (the page's
own data-ready, in ms from the start of loading), and the time of a frame
while orbiting (the camera turned by 3 degrees a frame, 20 frames, each
drawn and read back). Prints one line per page."""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from browser import Browser  # noqa: E402

FRAMES = 20


def main():
    for path in sys.argv[1:]:
        with Browser(1280, 800) as browser:
            ready = int(browser.open(path, timeout=120))
            if browser.errors or browser.refused:
                print("%s: script errors %s, refused %s" % (path, browser.errors, browser.refused))
                sys.exit(1)
            frames = [browser.evaluate("placegenView.orbit(3)") for _ in range(FRAMES)]
            count = browser.evaluate("JSON.parse(document.getElementById('placegen-head')"
                                     ".textContent).count")
        print("%8d lines: ready in %d ms (goal < 5000: %s); orbiting: median %.0f ms a frame, "
              "slowest %.0f ms" % (count, ready, "met" if ready < 5000 else "MISSED",
                                   statistics.median(frames), max(frames)))


if __name__ == "__main__":
    main()

"""Headless Chromium driven through the DevTools protocol over
--remote-debugging-pipe (messages ending in NUL on file descriptors 3 and
4), for the tests and the benchmark of placegen-view's page. Every request
the page makes is paused by the Fetch domain: the page's own file goes on,
any other is refused and kept in `refused`, and every request the network
layer sees is kept in `requests`, so that a test can say the page asked for
nothing but itself."""

import base64
import json
import os
import select
import shutil
import subprocess
import tempfile
import time

# Software WebGL (SwiftShader), the renderer of a machine without a GPU.
FLAGS = ["--headless", "--no-sandbox", "--no-first-run", "--no-default-browser-check",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--disable-extensions", "--mute-audio", "--hide-scrollbars",
         "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"]


def chromium_binary():
    return shutil.which("chromium") or shutil.which("chromium-browser")


class BrowserError(Exception):
    pass


class Browser:
    """One headless Chromium with one page, its requests watched."""

    def __init__(self, width=800, height=600, extra_flags=()):
        self.profile = tempfile.mkdtemp(prefix="placegen-chromium-")
        self.log = open(os.path.join(self.profile, "stderr.txt"), "wb")
        to_browser_read, self.to_browser = os.pipe()
        self.from_browser, from_browser_write = os.pipe()
        # The browser reads commands on its fd 3 and answers on its fd 4.
        # (Popen's own closing of descriptors would come after this, so it
        # is left off; the descriptors the test itself opens are few.)
        def hand_over():
            reading, writing = os.dup(to_browser_read) + 100, os.dup(from_browser_write) + 100
            os.dup2(to_browser_read, reading)
            os.dup2(from_browser_write, writing)
            os.dup2(reading, 3)
            os.dup2(writing, 4)
            for fd in {to_browser_read, from_browser_write, self.to_browser, self.from_browser,
                       reading, writing} - {3, 4}:
                os.close(fd)
        self.process = subprocess.Popen(
            [chromium_binary(), *FLAGS, *extra_flags, "--remote-debugging-pipe",
             "--user-data-dir=" + self.profile, "--window-size=%d,%d" % (width, height),
             "about:blank"],
            preexec_fn=hand_over, close_fds=False,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=self.log)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.session = None
        self.page_url = None
        self.requests = []
        self.refused = []
        self.errors = []
        targets = self.call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", targetId=page["targetId"],
                                 flatten=True, session=False)["sessionId"]
        for domain in ("Page", "Runtime", "Network", "Log"):
            self.call(domain + ".enable")
        self.call("Fetch.enable", patterns=[{"urlPattern": "*"}])
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=1, mobile=False)

    def close(self):
        try:
            self.call("Browser.close", session=False, timeout=10)
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.to_browser)
        os.close(self.from_browser)
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # ---- the protocol ----

    def _send(self, method, params, session):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session and self.session is not None:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        return self.next_id

    def _receive(self, deadline):
        while b"\0" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise BrowserError("no answer from the browser in time")
            ready, _, _ = select.select([self.from_browser], [], [], left)
            if ready:
                chunk = os.read(self.from_browser, 1 << 20)
                if not chunk:
                    raise BrowserError("the browser closed its pipe")
                self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def _handle(self, message):
        method = message.get("method")
        params = message.get("params", {})
        if method == "Fetch.requestPaused":
            url = params["request"]["url"]
            if url == self.page_url:
                self._send("Fetch.continueRequest", {"requestId": params["requestId"]}, True)
            else:
                self.refused.append(url)
                self._send("Fetch.failRequest", {"requestId": params["requestId"],
                                                 "errorReason": "BlockedByClient"}, True)
        elif method == "Network.requestWillBeSent":
            self.requests.append(params["request"]["url"])
        elif method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            self.errors.append(details.get("exception", {}).get("description") or details.get("text"))
        elif method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "warning"):
            self.errors.append("console %s: %s" % (params["type"], " ".join(
                str(a.get("value", a.get("description", ""))) for a in params.get("args", []))))
        elif method == "Log.entryAdded" and params["entry"].get("level") == "error":
            self.errors.append("log: " + params["entry"].get("text", ""))
        self.events.append(message)

    def call(self, method, session=True, timeout=60, **params):
        wanted = self._send(method, params, session)
        deadline = time.monotonic() + timeout
        while True:
            message = self._receive(deadline)
            if message.get("id") == wanted:
                if "error" in message:
                    raise BrowserError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            if "method" in message:
                self._handle(message)

    def pump(self, seconds):
        """Handles the events that come within seconds."""
        deadline = time.monotonic() + seconds
        try:
            while True:
                self._handle(self._receive(deadline))
        except BrowserError as error:
            if "in time" not in str(error):
                raise

    # ---- the page ----

    def open(self, path, fragment="", timeout=60):
        """Opens the file at path (with #fragment) and waits until the page
        says its first frame is drawn; returns the milliseconds it gives."""
        self.page_url = "file://" + os.path.abspath(path)
        self.call("Page.navigate", url=self.page_url + (("#" + fragment) if fragment else ""))
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            ready = self.evaluate("(document.documentElement && document.documentElement.dataset.ready) || null")
            if ready is not None:
                return ready
            self.pump(0.05)
        raise BrowserError("the page did not become ready in %d s" % timeout)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise BrowserError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def screenshot(self, path):
        # Two frames first, so that what was asked for is on screen.
        self.evaluate("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", buttons=1,
                      clickCount=1)
        self.evaluate("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")

    def drag(self, x, y, dx, dy, steps=8):
        self.call("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="left",
                  buttons=1, clickCount=1)
        for k in range(1, steps + 1):
            self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x + dx * k / steps,
                      y=y + dy * k / steps, button="left", buttons=1)
        self.call("Input.dispatchMouseEvent", type="mouseReleased", x=x + dx, y=y + dy,
                  button="left", buttons=1, clickCount=1)

    def key(self, key):
        self.call("Input.dispatchKeyEvent", type="keyDown", key=key, text=key)
        self.call("Input.dispatchKeyEvent", type="keyUp", key=key)

#!/usr/bin/env python3
"""A small local stand-in for the game portal, for the demo: the entry page, the version
document (naming the current versions, so no update runs) and the platform notification.

    demo_portal.py [PORT]      (default 8731, the portal address built into the demo programs)
"""
import http.server
import sys

PORT = int(sys.argv[1]) if len(sys.argv) > 1 else 8731
# The plug-in version the document names: the client is current only when the installed control
# (in the demo, the test suite's stand-in, which answers WENDLOW_TEST_PLUGIN_VERSION) says the same.
PLUGIN_VERSION = "3.1.0.7"

PAGES = {
    "/vra/thin_entry.html": ("text/html; charset=utf-8",
                             "<html><head><title>Veyra</title></head><body style='background:#1b1426;color:#f2c65a'>"
                             "<h1>Veyra</h1><p>Choose a server to enter the game.</p>"
                             "<a href='/vra/game.html?mode=game&amp;wendlow=true'>Enter</a></body></html>"),
    "/vra/game.html": ("text/html; charset=utf-8", "<html><body><h1>Veyra</h1><p>In game.</p></body></html>"),
    "/vra/wendlow_version.xml": ("text/xml",
                                 "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                 "<version>\n  <plugin version=\"%s\"/>\n"
                                 "  <thin_client version=\"2.0.0.0\" "
                                 "download_url=\"http://127.0.0.1:%d/vra/update.exe\"/>\n</version>\n"
                                 % (PLUGIN_VERSION, PORT)),
}


class Portal(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        path = self.path.split("?")[0]
        kind, body = PAGES.get(path, ("text/plain", "ok" if path.startswith("/pm") else None))
        if body is None:
            self.send_error(404)
            return
        data = body.encode()
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)


if __name__ == "__main__":
    http.server.ThreadingHTTPServer(("127.0.0.1", PORT), Portal).serve_forever()

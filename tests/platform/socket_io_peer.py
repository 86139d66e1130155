"""A socket.io v4 server that the chat client's tests talk to: python3-socketio on python3-aiohttp.

usage: socket_io_peer.py PING_INTERVAL_MS PING_TIMEOUT_MS

It listens on a free loopback port and prints the port on its first line. Its events:
  "join" ROOM      enters the room, then sends the room "joined" {"room", "text"}
  "say" {"room"}   sends the room "heard" with the same object
  "kick"           disconnects the sender from the server's side
Its JSON is ASCII: Persian letters travel as \\u escapes, emoji as surrogate pairs.
"""

import asyncio
import sys

import socketio
from aiohttp import web

WELCOME = "خوش آمدید 🌹"


async def main():
    interval, timeout = (int(value) / 1000 for value in sys.argv[1:3])
    server = socketio.AsyncServer(async_mode="aiohttp", ping_interval=interval, ping_timeout=timeout)
    application = web.Application()
    server.attach(application)

    @server.on("join")
    async def join(sid, room):
        # A coroutine in later versions of the library.
        entered = server.enter_room(sid, room)
        if asyncio.iscoroutine(entered):
            await entered
        await server.emit("joined", {"room": room, "text": WELCOME}, room=room)

    @server.on("say")
    async def say(sid, message):
        await server.emit("heard", message, room=message["room"])

    @server.on("kick")
    async def kick(sid):
        await server.disconnect(sid)

    runner = web.AppRunner(application)
    await runner.setup()
    site = web.TCPSite(runner, "127.0.0.1", 0)
    await site.start()
    print(site._server.sockets[0].getsockname()[1], flush=True)
    await asyncio.Event().wait()


asyncio.run(main())

"""A socket.io v4 server that the chat client's tests talk to: python3-socketio on python3-aiohttp.

usage: socket_io_peer.py PING_INTERVAL_MS PING_TIMEOUT_MS [chat]

It listens on a free loopback port and prints the port on its first line. Its events:
  "join" ROOM      enters the room, then sends the room "joined" {"room", "text"}
  "say" {"room"}   sends the room "heard" with the same object
  "kick"           disconnects the sender from the server's side
With "chat" it is a chat server instead, whose events carry envelopes under the keys in the environment's
KORVEL_ENVELOPE_KEY and KORVEL_SCRAMBLE_KEY:
  "get_user_details"   answered with "get_privious_public_chats", one message of a player named WELCOME_NAME
  "send_chat_message"  answered with "get_other_user_chat" of the same text from WELCOME_NAME, unless the text is
                       "bye", which disconnects the sender
Its JSON is ASCII: Persian letters travel as \\u escapes, emoji as surrogate pairs.
"""

import asyncio
import base64
import json
import os
import sys

import socketio
from aiohttp import web

WELCOME = "خوش آمدید 🌹"
WELCOME_NAME = "میزبان 🎴"


def serve_chat(server):
    from cryptography.hazmat.primitives import padding
    from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

    envelope_key = os.environ["KORVEL_ENVELOPE_KEY"].encode()
    scramble_key = os.environ["KORVEL_SCRAMBLE_KEY"].encode()

    def seal(value):
        iv = os.urandom(16)
        padder = padding.PKCS7(128).padder()
        plain = padder.update(json.dumps(value).encode()) + padder.finalize()
        encryptor = Cipher(algorithms.AES(envelope_key), modes.CBC(iv)).encryptor()
        return iv.hex().upper() + ":" + (encryptor.update(plain) + encryptor.finalize()).hex().upper()

    def unseal(envelope):
        iv, sealed = envelope.split(":")
        decryptor = Cipher(algorithms.AES(envelope_key), modes.CBC(bytes.fromhex(iv))).decryptor()
        unpadder = padding.PKCS7(128).unpadder()
        plain = unpadder.update(decryptor.update(bytes.fromhex(sealed)) + decryptor.finalize()) + unpadder.finalize()
        return json.loads(plain.decode())

    def xor(data):
        return bytes(byte ^ scramble_key[i % len(scramble_key)] for i, byte in enumerate(data))

    def scramble(text):
        return base64.b64encode(xor(text.encode())).decode()

    def unscramble(text):
        return xor(base64.b64decode(text)).decode()

    def message(text):
        return {"sender_details": {"user_id": "7", "user_name": WELCOME_NAME, "user_name_v2": scramble(WELCOME_NAME),
                                   "user_avatar_id": 3, "user_level": 9},
                "message": text, "msg_content": scramble(text), "message_time": 1700000000000}

    async def notify(sid, notice):
        await server.emit("get_data", {"data": seal(notice)}, room=sid)

    @server.on("get_user_details")
    async def details(sid, envelope):
        player = unseal(envelope)
        await notify(sid, {"type": "get_privious_public_chats",
                           "public_chats": [message(WELCOME + " " + unscramble(player["user_name_v2"]))]})

    @server.on("send_chat_message")
    async def send(sid, envelope):
        said = unseal(envelope)
        text = unscramble(said["msg_content"])
        if text == "bye":
            await server.disconnect(sid)
            return
        await notify(sid, {"type": "get_other_user_chat", "room_name": said["room_name"],
                           "chat_message_object": message(text)})


async def main():
    interval, timeout = (int(value) / 1000 for value in sys.argv[1:3])
    server = socketio.AsyncServer(async_mode="aiohttp", ping_interval=interval, ping_timeout=timeout)
    application = web.Application()
    server.attach(application)
    if sys.argv[3:] == ["chat"]:
        serve_chat(server)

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

#!/usr/bin/env python3
"""Puts bistro-server under the load of many players at once, with slow and flooding clients among them.

Each well-behaved client has an address of its own on loopback (127.0.x.y), logs in once (the clients one after
another over the first half minute, or the first half of a shorter run) with the device key that its last login gave
it, as a returning game does (with its password alone under --password-logins, as at a device's first sign-in), loads
its backup, and then, for the length of the run, asks the time, its backup's summary, uploads a backup of a rising
level and loads it back, with a short pause between requests, as the game does. Slow clients open as many connections
as the server lets one address hold and send a byte every two seconds; flooding clients send the time, malformed
requests, requests to no route and logins with forged tokens as fast as they are answered, each from an address of its
own. At the end every account's backup must be the last one it uploaded, a sample must still log in with its password,
and another with its device key alone.

Usage: server-load.py BISTRO_SERVER [--clients 200] [--slow 20] [--flood 8] [--seconds 60] [--data DIR]
                      [--password-logins]
The accounts are made before the run starts, at the pace that the server allows new accounts; with --data, a folder
kept from an earlier run, they are there already, and so are the device keys of their last logins (in load-keys.json;
an account without one logs in with its password). Prints the latencies of the well-behaved clients' requests and
exits non-zero when one waited longer than --limit seconds (1 by default), failed, or an account lost its backup.
"""

import argparse
import base64
import hashlib
import hmac
import http.client
import json
import multiprocessing
import os
import random
import re
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import xml.etree.ElementTree

ROOT = os.path.realpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SECRETS = xml.etree.ElementTree.parse(os.path.join(ROOT, "content", "settings", "Secrets.xml")).getroot().attrib
BODY_KEY = SECRETS["bodyKey"].encode()
LOGIN_SPREAD = 30  # seconds over which the well-behaved clients log in, or half of a shorter run
SALT = SECRETS["salt"]


def address_of(index, base):
    """A loopback address of its own for each client: 127.<base>.<hi>.<lo>."""
    return f"127.{base}.{index // 250}.{index % 250 + 1}"


def body(text):
    raw = text.encode()
    scrambled = bytes(byte ^ BODY_KEY[i % len(BODY_KEY)] for i, byte in enumerate(raw))
    return f"{sum(raw) % 1000 * 100 + 7:05d}" + base64.b64encode(scrambled).decode()


def gate_token(openid):
    fields = f"{int(time.time()) + 3600}:{openid}"
    return hashlib.md5(f"{fields}:{SALT}".encode()).hexdigest() + ":" + fields


class Player:
    """One account as a device holds it: its id, password, player id, and the secret and key its login gave."""

    def __init__(self, index):
        self.index = index
        self.openid = f"load{index:04d}"
        self.password = f"pw-{index}-{index * 7919 % 10007}"
        self.device_key = ""  # for the next login
        self.pid = 0
        self.session = ""
        self.sequence = 0
        self.level = 0
        self.uploaded = None  # the archive of the last upload the server took

    def request_token(self):
        self.sequence += 1
        fields = f"{int(time.time()) + 3600}:{self.openid}:1:1:{self.pid}:{self.sequence}"
        return hmac.new(self.session.encode(), fields.encode(), hashlib.sha256).hexdigest() + ":" + fields


class Client:
    """HTTP from one source address, one connection a request, as the game's requests go."""

    def __init__(self, port, source, timeout=30):
        self.port, self.source, self.timeout = port, source, timeout

    def send(self, method, path, form=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=self.timeout,
                                                source_address=(self.source, 0))
        try:
            payload = urllib.parse.urlencode(form) if form is not None else None
            headers = {"Content-Type": "application/x-www-form-urlencoded"} if form is not None else {}
            connection.request(method, path, payload, headers)
            answer = connection.getresponse()
            return answer.status, answer.read()
        finally:
            connection.close()

    def call(self, route, request):
        status, data = self.send("POST", route, {"cmd": request["cmd"], "data": body(json.dumps(request))})
        if status != 200:
            return {"status": status, "reason": data.decode(errors="replace")}
        return json.loads(base64.b64decode(data.split(b"\n")[0]))

    def enter(self, player, command, with_key=True):
        request = {"cmd": command, "openid": player.openid, "passwd": player.password,
                   "token": gate_token(player.openid)}
        if with_key and player.device_key:
            request["device_key"] = player.device_key
        answer = self.call("/gop", request)
        if answer.get("rlt") == 0:
            player.pid, player.session = answer["pid"], answer["session"]
            player.device_key = answer.get("device_key", "")
        return answer

    def operate(self, player, request):
        request.update({"pid": player.pid, "token": player.request_token()})
        return self.call("/op", request)


def archive(player, level):
    progress = {"playerLevel": level, "restaurantTitle": f"{player.openid} at {level}"}
    table = {"key": "SerializationGameData_", "name": "SerializationGameData", "time": 0,
             "data": base64.b64encode(json.dumps(progress).encode()).decode()}
    return json.dumps({"uId": None, "tables": [table]})


def keys_file(data):
    return os.path.join(data, "load-keys.json")


def load_keys(players, data):
    if os.path.exists(keys_file(data)):
        keys = json.load(open(keys_file(data)))
        for player in players:
            player.device_key = keys.get(player.openid, "")


def store_keys(players, data):
    known = json.load(open(keys_file(data))) if os.path.exists(keys_file(data)) else {}
    known.update({player.openid: player.device_key for player in players})
    with open(keys_file(data) + ".new", "w") as out:
        json.dump(known, out)
    os.replace(keys_file(data) + ".new", keys_file(data))


def make_accounts(port, players, data):
    """Signs each account up once, at the pace the server allows; the ids and passwords follow from the index."""
    done_file = os.path.join(data, "load-accounts")
    made = int(open(done_file).read()) if os.path.exists(done_file) else 0
    while made < len(players):
        answer = Client(port, address_of(made, 200)).enter(players[made], "sign_up")
        if answer.get("status") == 429:
            time.sleep(2)
            continue
        if answer.get("rlt") != 0:
            raise SystemExit(f"could not make account {players[made].openid}: {answer}")
        made += 1
        store_keys(players[made - 1:made], data)
        with open(done_file, "w") as out:
            out.write(str(made))
        if made % 20 == 0:
            print(f"  {made} accounts made", flush=True)


class Record:
    def __init__(self):
        self.lock = threading.Lock()
        self.latencies = {}  # kind -> list of seconds
        self.failures = []

    def add(self, kind, seconds, failure=None):
        with self.lock:
            self.latencies.setdefault(kind, []).append(seconds)
            if failure:
                self.failures.append(f"{kind}: {failure}")


def timed(record, kind, call, check):
    started = time.monotonic()
    try:
        answer = call()
        failure = check(answer)
    except (OSError, http.client.HTTPException, ValueError) as error:
        failure = repr(error)
    record.add(kind, time.monotonic() - started, failure)


def well_behaved(port, player, until, record, rng, with_key):
    client = Client(port, address_of(player.index, 1))
    # The devices start one after another over the first half minute.
    time.sleep(rng.uniform(0, min(LOGIN_SPREAD, (until - time.time()) / 2)))
    kind = "login_key" if with_key and player.device_key else "login_pw"
    timed(record, kind, lambda: client.enter(player, "login", with_key),
          lambda answer: None if answer.get("rlt") == 0 else str(answer))
    if not player.session:
        return

    # As the game does after a login, it asks for its backup: what an earlier run left is where its levels go on.
    def held(answer):
        if answer.get("rlt") == 0:
            player.uploaded = answer["data"]["archive"]
            progress = json.loads(base64.b64decode(json.loads(player.uploaded)["tables"][0]["data"]))
            player.level = progress["playerLevel"]
        return None if answer.get("rlt") in (0, 1) else str(answer)
    timed(record, "load", lambda: client.operate(player, {"cmd": "load_data", "auto_load": True}), held)
    while time.time() < until:
        kind = rng.choice(["time", "data_info", "server_time", "upload", "load"])
        if kind == "time":
            timed(record, kind, lambda: client.send("GET", "/time"),
                  lambda answer: None if answer[0] == 200 and answer[1].isdigit() else str(answer))
        elif kind == "upload":
            level = player.level + 1
            data = archive(player, level)
            request = {"cmd": "upload_data", "data": data, "star": level, "version": "1", "abs_upload": False}

            def taken(answer, data=data, level=level):
                if answer.get("rlt") != 0:
                    return str(answer)
                player.level, player.uploaded = level, data
                return None
            timed(record, kind, lambda: client.operate(player, request), taken)
        elif kind == "load":
            def same(answer):
                if player.uploaded is None:
                    return None if answer.get("rlt") == 1 else f"a backup before any upload: {answer}"
                if answer.get("rlt") != 0 or answer["data"]["archive"] != player.uploaded:
                    return f"not the backup last uploaded: {str(answer)[:200]}"
                return None
            timed(record, kind, lambda: client.operate(player, {"cmd": "load_data", "auto_load": False}), same)
        else:
            timed(record, kind, lambda: client.operate(player, {"cmd": kind}),
                  lambda answer: None if "status" not in answer else str(answer))
        time.sleep(rng.uniform(0.2, 1.0))


def slow(port, index, until):
    """Holds as many connections as the server lets one address have, each sending a byte every two seconds."""
    sockets = []
    request = b"POST /gop HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n" + b"x" * 100
    while time.time() < until:
        while len(sockets) < 6:  # more than one address may hold: the server refuses the rest
            try:
                peer = socket.socket()
                peer.bind((address_of(index, 2), 0))
                peer.settimeout(1)
                peer.connect(("127.0.0.1", port))
                sockets.append([peer, 0])
            except OSError:
                break
        for entry in list(sockets):
            peer, sent = entry
            try:
                peer.send(request[sent:sent + 1])
                entry[1] = (sent + 1) % len(request)
            except OSError:
                peer.close()
                sockets.remove(entry)
        time.sleep(2)
    for peer, _ in sockets:
        peer.close()


def flood(port, index, until, counts):
    """As many requests as are answered: the time, malformed ones, ones to no route, and logins with forged tokens."""
    rng = random.Random(index)
    client = Client(port, address_of(index, 3), timeout=5)
    sent = 0
    while time.time() < until:
        try:
            choice = rng.randrange(4)
            if choice == 0:
                client.send("GET", "/time")
            elif choice == 1:
                client.send("POST", "/op", {"cmd": "load_data", "data": "00000" + "A" * rng.randrange(0, 4000)})
            elif choice == 2:
                client.send("POST", "/nowhere", {"x": "y"})
            else:
                client.call("/gop", {"cmd": "login", "openid": f"flood{index}-{rng.randrange(10**6)}",
                                     "passwd": "guess", "token": gate_token("someone")})
            sent += 1
        except (OSError, http.client.HTTPException, ValueError):
            sent += 1
    counts[index] = sent


def run_players(port, players, until, seed, with_key, queue):
    record = Record()
    threads = [threading.Thread(target=well_behaved,
                                args=(port, player, until, record, random.Random(seed * 1000 + player.index), with_key))
               for player in players]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    queue.put((record.latencies, record.failures,
               [(p.index, p.level, p.uploaded, p.sequence, p.pid, p.session, p.device_key) for p in players]))


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("server")
    parser.add_argument("--clients", type=int, default=200)
    parser.add_argument("--slow", type=int, default=20)
    parser.add_argument("--flood", type=int, default=8)
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--limit", type=float, default=1.0)
    parser.add_argument("--data")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--password-logins", action="store_true",
                        help="log in with the password alone, as a device signing in for the first time")
    options = parser.parse_args()

    data = options.data or tempfile.mkdtemp(prefix="server-load-")
    os.makedirs(data, exist_ok=True)
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    server = subprocess.Popen([options.server, "--data", data, "--port", str(port)], stdout=subprocess.PIPE, text=True)
    try:
        if not re.match(r"Listening on", server.stdout.readline()):
            raise SystemExit("bistro-server did not start")
        players = [Player(i) for i in range(options.clients)]
        print(f"making {options.clients} accounts (the server allows 60 new ones a minute)", flush=True)
        make_accounts(port, players, data)
        load_keys(players, data)

        until = time.time() + options.seconds
        print(f"{options.seconds:.0f} s of {options.clients} players, {options.slow} slow and {options.flood} "
              f"flooding clients", flush=True)
        queue = multiprocessing.Queue()
        groups = [players[i::4] for i in range(4)]
        workers = [multiprocessing.Process(target=run_players,
                                           args=(port, group, until, options.seed, not options.password_logins, queue))
                   for group in groups]
        counts = multiprocessing.Manager().dict()
        attackers = [multiprocessing.Process(target=slow, args=(port, i, until)) for i in range(options.slow)]
        attackers += [multiprocessing.Process(target=flood, args=(port, i, until, counts)) for i in range(options.flood)]
        for process in workers + attackers:
            process.start()
        results = [queue.get() for _ in workers]
        for process in workers + attackers:
            process.join()

        latencies, failures, states = {}, [], []
        for group_latencies, group_failures, group_states in results:
            for kind, values in group_latencies.items():
                latencies.setdefault(kind, []).extend(values)
            failures += group_failures
            states += group_states

        # Every account's backup is the last one it uploaded, and its password still lets it in.
        harmed = []
        checker = Client(port, "127.0.0.250")
        for index, level, uploaded, sequence, pid, session, device_key in states:
            player = players[index]
            player.sequence, player.pid, player.session, player.device_key = sequence, pid, session, device_key
            # A sample logs in again with its password, and another with the key that its last login gave it.
            if not session or index % 20 in (0, 10):
                with_key = bool(session) and index % 20 == 10
                if with_key and not player.device_key:
                    harmed.append(f"{player.openid}: its login gave no device key")
                # A wrong password, so that the key alone must let it in.
                password, player.password = player.password, player.password + "?" if with_key else player.password
                answer = checker.enter(player, "login", with_key)
                player.password = password
                if answer.get("rlt") != 0:
                    harmed.append(f"{player.openid}: login refused after the run: {answer}")
                    continue
            loaded = checker.operate(player, {"cmd": "load_data", "auto_load": False})
            held = loaded.get("data", {}).get("archive") if loaded.get("rlt") == 0 else None
            if held != uploaded:
                harmed.append(f"{player.openid}: holds {str(held)[:80]}, uploaded level {level}")
        store_keys(players, data)

        every = [value for values in latencies.values() for value in values]
        print(f"{len(every)} requests of well-behaved clients, {sum(counts.values())} of flooding ones")
        print(f"{'request':12} {'count':>7} {'median':>8} {'p99':>8} {'max':>8}  (ms)")
        for kind in sorted(latencies):
            values = latencies[kind]
            print(f"{kind:12} {len(values):7} {percentile(values, 0.5) * 1000:8.1f} "
                  f"{percentile(values, 0.99) * 1000:8.1f} {max(values) * 1000:8.1f}")
        slowest = max(every) if every else 0
        over = [value for value in every if value > options.limit]
        print(f"slowest {slowest * 1000:.0f} ms; {len(over)} over {options.limit:.1f} s; {len(failures)} failed; "
              f"{len(harmed)} accounts harmed")
        for line in (failures[:10] + harmed[:10]):
            print("  " + line)
        return 0 if every and not over and not failures and not harmed else 1
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())

// The engine for the browser, driven from JavaScript: the page's one way to
// play a game. It instantiates the WebAssembly module with the few imports
// the module makes (the saved games' storage, and three of WASI's calls that
// only the C++ library's abort message could reach), hands it the image and
// plays the session: every line and key typed so far, replayed from the
// game's start with the same seed. The same file runs in the page and under
// node, for the tests.
(function (root) {
  'use strict';

  // Bytes to a string of one character a byte, as a transcript holds them.
  function byteString(bytes) {
    let s = '';
    for (let i = 0; i < bytes.length; i += 8192)
      s += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return s;
  }
  function stringBytes(s) {
    const b = new Uint8Array(s.length);
    for (let i = 0; i < s.length; i++) b[i] = s.charCodeAt(i) & 0xff;
    return b;
  }

  // storage: get(name) gives a saved game's bytes as a byte string (or
  // null), set(name, bytes) keeps one and gives false when it cannot.
  async function start(moduleBytes, image, storage, options) {
    options = options || {};
    let exports = null;
    let session = null;  // the inputs being played: [{text, loaded, saved}]
    const memory = () => new Uint8Array(exports.memory.buffer);
    const text = (at, n) => byteString(memory().subarray(at, at + n));
    const env = {
      save_file(input, name, nameLength, bytes, length) {
        const entry = session[input];
        if (entry.saved === undefined)
          entry.saved = storage.set(text(name, nameLength), text(bytes, length)) !== false;
        return entry.saved ? 0 : 1;
      },
      load_file(input, name, nameLength, bytes, room) {
        const entry = session[input];
        if (entry.loaded === undefined) entry.loaded = storage.get(text(name, nameLength));
        if (entry.loaded === null) return -1;
        memory().set(stringBytes(entry.loaded.slice(0, room)), bytes);
        return entry.loaded.length;
      },
    };
    const badf = 8;
    const wasi = {
      fd_write(fd, iovs, count, written) {
        const view = new DataView(exports.memory.buffer);
        let message = '', n = 0;
        for (let i = 0; i < count; i++) {
          const at = view.getUint32(iovs + 8 * i, true), length = view.getUint32(iovs + 8 * i + 4, true);
          message += text(at, length);
          n += length;
        }
        if (options.log) options.log(message);
        view.setUint32(written, n, true);
        return 0;
      },
      fd_seek() { return badf; },
      fd_close() { return badf; },
    };
    const { instance } = await WebAssembly.instantiate(moduleBytes, { env, wasi_snapshot_preview1: wasi });
    exports = instance.exports;
    exports._initialize();
    memory().set(image.subarray(1, 65537), exports.image());
    if (!exports.image_loaded(image[0])) throw new Error('the image is of no machine the engine knows');

    const player = {
      seed: options.seed === undefined ? 1 : options.seed,
      width: options.width || 40,
      inputs: [],
      result: null,
      // Plays the session as it stands.
      play() {
        session = this.inputs;
        const encoded = new TextEncoder().encode(this.inputs.map((i) => i.text + '\n').join(''));
        memory().set(encoded, exports.input(encoded.length));
        exports.play_session(this.seed, this.width);
        const out = (which) => text(exports.output(which), exports.output_length(which));
        this.result = { transcript: out(0), trace: out(1), report: JSON.parse(out(2)) };
        return this.result;
      },
      // A line at the prompt, or a key when the engine waits for one (a
      // key is a line of one character; Return an empty line).
      send(typed) {
        this.inputs.push({ text: String(typed).replace(/[\r\n]/g, '') });
        return this.play();
      },
      // Back to before the last line typed (and the keys after it).
      undo() {
        const reads = this.result ? this.result.report.reads : '';
        let n = this.inputs.length;
        while (n > 0 && reads[n - 1] === 'K') n--;
        if (n === 0) return null;
        this.inputs.length = n - 1;
        return this.play();
      },
      restart(seed) {
        if (seed !== undefined) this.seed = seed;
        this.inputs = [];
        return this.play();
      },
    };
    player.play();
    return player;
  }

  const api = { start, byteString, stringBytes };
  if (typeof module !== 'undefined' && module.exports) module.exports = api;
  else (root.varnox = root.varnox || {}).engine = api;
})(typeof window !== 'undefined' ? window : this);

// The reference peer of the save-file interop tests: writes the named graphs with the runtime's
// binary formatter, reads files back and dumps their values as JSON (member names as keys in
// member order, lists as arrays of their entries), and times the formatter on the same graphs.
//   write-all DIR      DIR/<name>.bin for every named graph
//   dump-all DIR       DIR/<name>.json for every DIR/<name>.bin ("ERROR: ..." when unreadable)
//   bench MILLISECONDS per-operation times of the small (empty lists), the fresh and the large farm
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public static class Peer {
    public static int Main(string[] args) {
        if (args.Length == 2 && args[0] == "write-all") return WriteAll(args[1]);
        if (args.Length == 2 && args[0] == "dump-all") return DumpAll(args[1]);
        if (args.Length == 2 && args[0] == "bench") return Bench(int.Parse(args[1]));
        Console.Error.WriteLine("usage: Farmstead.exe write-all DIR | dump-all DIR | bench MS");
        return 1;
    }

    static int WriteAll(string dir) {
        Directory.CreateDirectory(dir);
        var formatter = new BinaryFormatter();
        foreach (var name in Graphs.Names) {
            using (var file = File.Create(Path.Combine(dir, name + ".bin")))
                formatter.Serialize(file, Graphs.Build(name));
        }
        return 0;
    }

    static int DumpAll(string dir) {
        var formatter = new BinaryFormatter();
        var utf8 = new UTF8Encoding(false);
        foreach (var path in Directory.GetFiles(dir, "*.bin")) {
            string text;
            try {
                using (var file = File.OpenRead(path)) {
                    var data = (GameData)formatter.Deserialize(file);
                    var sb = new StringBuilder();
                    Dump(data, sb);
                    text = sb.ToString();
                }
            } catch (Exception e) {
                text = "ERROR: " + e.GetType().Name + ": " + e.Message;
            }
            File.WriteAllText(Path.ChangeExtension(path, ".json"), text + "\n", utf8);
        }
        return 0;
    }

    static void Str(string s, StringBuilder sb) {
        if (s == null) {
            sb.Append("null");
            return;
        }
        sb.Append('"');
        foreach (char c in s) {
            if (c == '"') sb.Append("\\\"");
            else if (c == '\\') sb.Append("\\\\");
            else if (c < 0x20) sb.AppendFormat("\\u{0:x4}", (int)c);
            else sb.Append(c);
        }
        sb.Append('"');
    }

    static void Bool(bool b, StringBuilder sb) { sb.Append(b ? "true" : "false"); }

    static void List<T>(List<T> list, StringBuilder sb, Action<T, StringBuilder> item) where T : class {
        if (list == null) {
            sb.Append("null");
            return;
        }
        sb.Append('[');
        for (int i = 0; i < list.Count; i++) {
            if (i > 0) sb.Append(',');
            if (list[i] == null) sb.Append("null");
            else item(list[i], sb);
        }
        sb.Append(']');
    }

    static void Dump(GameplayObjectiveData o, StringBuilder sb) {
        sb.Append("{\"name\":"); Str(o.name, sb);
        sb.Append(",\"progress\":").Append(o.progress);
        sb.Append(",\"maxLevelUnlocked\":").Append(o.maxLevelUnlocked);
        sb.Append(",\"totalLevels\":").Append(o.totalLevels);
        sb.Append(",\"timesCompleted\":").Append(o.timesCompleted);
        sb.Append(",\"hasRewardToClaim\":"); Bool(o.hasRewardToClaim, sb);
        sb.Append(",\"deliveryLevelPos\":").Append(o.deliveryLevelPos);
        sb.Append('}');
    }

    static void Dump(HomeBuildingData b, StringBuilder sb) {
        sb.Append("{\"name\":"); Str(b.name, sb);
        sb.Append(",\"isUnlocked\":"); Bool(b.isUnlocked, sb);
        sb.Append(",\"objectives\":"); List(b.objectives, sb, Dump);
        sb.Append('}');
    }

    static void Dump(HomeVehicleData v, StringBuilder sb) {
        sb.Append("{\"name\":"); Str(v.name, sb);
        sb.Append(",\"upgradeLevel\":").Append(v.upgradeLevel);
        sb.Append('}');
    }

    static void Dump(GameData d, StringBuilder sb) {
        sb.Append("{\"gameProgressData\":");
        var p = d.gameProgressData;
        if (p == null) {
            sb.Append("null");
        } else {
            sb.Append("{\"buildings\":"); List(p.buildings, sb, Dump);
            sb.Append(",\"vehicles\":"); List(p.vehicles, sb, Dump);
            sb.Append(",\"tutorialData\":");
            if (p.tutorialData == null) {
                sb.Append("null");
            } else {
                sb.Append("{\"_currentStep\":").Append(p.tutorialData._currentStep);
                sb.Append(",\"_isFinished\":"); Bool(p.tutorialData._isFinished, sb);
                sb.Append('}');
            }
            sb.Append('}');
        }
        sb.Append(",\"coins\":").Append(d.coins);
        sb.Append(",\"hours\":").Append(d.hours);
        sb.Append(",\"mins\":").Append(d.mins);
        sb.Append(",\"secs\":").Append(d.secs);
        sb.Append('}');
    }

    // Runs `op` repeatedly for about `ms` milliseconds after a warm-up; microseconds per call.
    static double Time(Action op, int ms) {
        for (int i = 0; i < 200; i++) op();
        var watch = Stopwatch.StartNew();
        long calls = 0;
        while (watch.ElapsedMilliseconds < ms) {
            for (int i = 0; i < 20; i++) op();
            calls += 20;
        }
        return watch.Elapsed.TotalMilliseconds * 1000.0 / calls;
    }

    static int Bench(int ms) {
        var formatter = new BinaryFormatter();
        foreach (var name in new[] { "empty_lists", "fresh_farm", "large_farm" }) {
            var data = Graphs.Build(name);
            var buffer = new MemoryStream();
            formatter.Serialize(buffer, data);
            byte[] bytes = buffer.ToArray();
            double write = Time(() => {
                var s = new MemoryStream(bytes.Length);
                formatter.Serialize(s, data);
            }, ms);
            double read = Time(() => {
                formatter.Deserialize(new MemoryStream(bytes));
            }, ms);
            Console.WriteLine(name + " write_us=" + write.ToString("F3") + " read_us=" +
                              read.ToString("F3") + " bytes=" + bytes.Length);
        }
        return 0;
    }
}
